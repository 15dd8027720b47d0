/*
 * Holds the first prop noticed, saves its pose and offers the button; a leave event lets go of it
 * unless boolpick is set.
 */
#include "gameplay/props/detect_manager.h"

#include "gameplay/world/systemmanager.h"
#include "platform/physics/collider.h"

void DetectManager::Notice(Collider& other) {
    // Stay events repeat this call, so a prop already held must end it, or the saved pose would
    // follow the prop as it moves.
    if (!other.HasTag("props") || detectobject) return;
    PickBtn->SetActive(true);
    detectobject = other.GetObject();
    savepos->MoveTo(*detectobject);
}

void DetectManager::OnTriggerLeave(Collider&) {
    if (Systemmanager::ins->boolpick) return;
    PickBtn->SetActive(false);
    detectobject = nullptr;
}
