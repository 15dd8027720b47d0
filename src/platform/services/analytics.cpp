/*
 * Turns a dependency status into a name held in a string literal, with values outside the
 * enumeration reading as Unavailable.
 */
#include "platform/services/analytics.h"

std::string_view NameOf(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::Missing: return "Missing";
        case DependencyStatus::NoPermission: return "NoPermission";
        case DependencyStatus::Unavailable: return "Unavailable";
    }
    return "Unavailable";
}
