/*
 * Passes a prop hit on to the mission handler, choosing the call by the character's tag. Without a
 * handler, or with a tag other than these three, the hit is dropped.
 */
#include "gameplay/characters/hit_report.h"

#include "gameplay/missions/mission_handler.h"
#include "gameplay/props/player_interaction.h"

void ReportPropHit(Object& character) {
    if (!PlayerInteraction::Instance || !PlayerInteraction::Instance->missionHandler) return;
    MissionHandler& missions = *PlayerInteraction::Instance->missionHandler;
    if (character.HasTag("Cat"))
        missions.CatHitByObject(character);
    else if (character.HasTag("Doctor"))
        missions.DoctorHitByObject(character);
    else if (character.HasTag("Chef"))
        missions.ChefHitByObject(character);
}
