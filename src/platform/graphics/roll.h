#pragma once

#include <cstddef>
#include <vector>

/// A place on a `Roll`.
class Enrolled {
    template <class>
    friend class Roll;

    static constexpr std::size_t absent = -1;
    std::size_t place = absent;
};

/// An unordered list that its members join and leave at no cost, however long it is.
template <class T>
class Roll {
public:
    void Add(T& member) {
        if (member.place != Enrolled::absent) return;
        member.place = members.size();
        members.push_back(&member);
    }
    /// The last member takes the place of the one that leaves.
    void Remove(T& member) {
        if (member.place == Enrolled::absent) return;
        members.back()->place = member.place;
        members[member.place] = members.back();
        members.pop_back();
        member.place = Enrolled::absent;
    }

    const std::vector<T*>& Members() const { return members; }
    auto begin() const { return members.begin(); }
    auto end() const { return members.end(); }

private:
    std::vector<T*> members;
};
