#pragma once

class Object;

/// Tells the mission list, when there is one, that a live prop hit this character. It is known by its tag.
void ReportPropHit(Object& character);
