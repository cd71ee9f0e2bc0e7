// Where a label can stand without covering another: the boxes of the texts already placed on
// the sheets, and the least shift of a label along its own line (the segment or dimension line
// it reads along, or its leader) that clears them.
#pragma once

#include "AcGePoint3d.h"
#include "AcGeVector3d.h"

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class LabelPlacer {
public:
    // A text's box as its four corners in order round it (a convex quadrilateral).
    using Quad = std::array<AcGePoint3d, 4>;

    // Texts closer than this run into one another, however small they are.
    static constexpr double kGap = 0.6;
    // What a text moved clear of another keeps beyond its clearance.
    static constexpr double kRoundingMargin = 0.001;
    // Directions whose cross product is under this (per unit of their lengths) run along each
    // other: within about a degree.
    static constexpr double kParallel = 0.02;

    void Occupy(const Quad& box) { m_occupied.push_back(box); }
    // The owner of a text that may stand by any line.
    static constexpr int kTextsOnly = -1;

    // A line the texts keep their clearance from, all but those of its owner (0: no label), who
    // may also stand on any line running on from one of its own.
    void OccupyLine(const AcGePoint3d& a, const AcGePoint3d& b, int owner);
    // How close a text may stand along a line: a line has no width, and with no gap at all one
    // along the middle of a box would not meet it.
    static constexpr double kAlongGap = 0.01;
    // A line of the drawing itself (a detail's bar, weld or centre line): a text may stand
    // along it as close as the gap given (a bar detail's bar keeps its lengths off by the gap
    // they are written at), but keeps its clearance from it otherwise and never lies across it.
    void OccupyDrawnLine(const AcGePoint3d& a, const AcGePoint3d& b, double alongGap = kAlongGap);
    // Whether any of the boxes, the owner's, comes within its clearance of a line not the
    // owner's or of a drawn line. Boxes that may not stand along a drawn line (a dimension's text
    // by a centre line, which it does not label) keep their clearance from one along them too.
    bool NearLine(const std::vector<Quad>& boxes, int owner, bool alongDrawnLines = true) const;
    // Whether any of the boxes, the owner's, comes within its clearance of a line not the
    // owner's, the drawn lines set aside (as WithoutDrawnLines().NearLine, with no copy made).
    bool NearLineOfTheTexts(const std::vector<Quad>& boxes, int owner) const;
    // Whether any of the boxes covers a box already placed, or stands on one line with one
    // closer than their clearance (the two would read as one text).
    bool Covers(const std::vector<Quad>& boxes) const;
    // Whether any of the boxes stands across a box already placed closer than their clearance.
    bool Crowds(const std::vector<Quad>& boxes) const;
    // Whether any of the boxes stands over or under a box already placed, read the same way,
    // closer than their clearance.
    bool Stacks(const std::vector<Quad>& boxes) const;
    // Whether any of the boxes shares area with a box already placed.
    bool Overlaps(const std::vector<Quad>& boxes) const;
    // Whether a line from a to b runs through a box already placed.
    bool Crosses(const AcGePoint3d& a, const AcGePoint3d& b) const;
    // The lines not the owner's that a line from a to b comes within the gap of (a text's leader
    // back to its line by another label's leader), each as its two ends.
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> ForeignLinesNear(
        const AcGePoint3d& a, const AcGePoint3d& b, int owner, double gap) const;
    // The drawn lines a line from a to b crosses (each as its two ends).
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> DrawnLinesAcross(const AcGePoint3d& a, const AcGePoint3d& b) const;
    // A box placed taken away again (one equal to it).
    void Vacate(const Quad& box);
    // The boxes placed.
    const std::vector<Quad>& Boxes() const { return m_occupied; }
    // A callout's texts over and under its shelf as one box, its column (the owner's; one a
    // callout, set again where it moves): a text read the same way just over or under them
    // reads as the callout's next line.
    void SetColumn(int owner, const Quad& column);
    // The callout's column the box stands in, if any: read along it, over or under its texts by a
    // third of its length or more, nearer to them than its height.
    std::optional<Quad> ColumnOf(const Quad& box) const;
    // The same texts and lines without the drawing's own lines: where a text may stand on a
    // detail's bars and welds, clear of the texts and the dimensions' lines.
    LabelPlacer WithoutDrawnLines() const;
    // A line taken away again (one from a to b, of the owner given if one is): its owner, none
    // where there is no such line.
    std::optional<int> VacateLine(const AcGePoint3d& a, const AcGePoint3d& b, std::optional<int> of = std::nullopt);
    // The shift along the unit direction, between least and most and the smallest in size, that
    // keeps the boxes (moving together) their clearance from every box placed and lies in none of
    // the stretches also blocked (open at their ends); none where there is no such shift.
    std::optional<double> FreeShift(const std::vector<Quad>& boxes, const AcGeVector3d& direction, double least,
        double most, int owner = 0, bool alongDrawnLines = true,
        const std::vector<std::pair<double, double>>& alsoBlocked = {}) const;

    // As FreeShift for boxes which need only come no nearer to the boxes and lines they stand
    // nearer than their clearance to already (a framed mark among the crowded marks of a coarse
    // elevation may slide along the outline it stands under) and may stay across a line they
    // stand across, but keep their clearance from those given apart (the texts they read as one
    // with).
    std::optional<double> NoNearerShift(const std::vector<Quad>& boxes, const AcGeVector3d& direction, double least,
        double most, int owner, const std::vector<Quad>& apart) const;

    // Whether two boxes overlap by more than the tolerance.
    static bool Overlap(const Quad& a, const Quad& b, double tolerance = 0.01);
    static Quad Shifted(const Quad& box, const AcGeVector3d& by);
    // How far apart two boxes stand, as the edge normals of either tell them apart (below 0 where
    // they overlap).
    static double Apart(const Quad& a, const Quad& b);
    // The shift between least and most, the smallest in size, in none of the blocked stretches
    // (open at their ends); none where every one is blocked.
    static std::optional<double> SmallestFree(
        const std::vector<std::pair<double, double>>& blocked, double least, double most);
    // The least and the most of a box's corners along the unit direction.
    static std::pair<double, double> Span(const Quad& box, const AcGeVector3d& direction);
    // The middle of a box: halfway along its diagonal.
    static AcGePoint3d Middle(const Quad& box);
    // How far a text keeps from the others: a third of its height, kGap at the least.
    static double Clearance(const Quad& box);
    // Whether two texts read along one line closer than the smaller one's clearance: level with
    // each other across the line by some of it and at least the given part of the smaller one's
    // height.
    static bool RunTogether(const Quad& a, const Quad& b, double leastLevel = 0.5);
    // Whether two texts read the same way stand one over the other (side by side across their
    // line, sharing some of their length) closer than the smaller one's clearance: a number
    // written just under another reads with it.
    static bool Stacked(const Quad& a, const Quad& b);
    // Whether two texts read in two directions come closer than the smaller one's clearance:
    // touching, a number by one standing across it reads as one text with it.
    static bool Crowd(const Quad& a, const Quad& b);

private:
    // The gap a box keeps from a placed box or line, given its clearance; one across a line may
    // stay across it.
    struct Gap {
        double gap;
        bool mayStayAcross = false;
    };
    using GapOf = std::function<Gap(const Quad& box, const Quad& placed, double clearance, bool line)>;
    // The stretches of shifts along the direction that bring one of the boxes within its gap of
    // what is placed.
    std::vector<std::pair<double, double>> BlockedStretches(const std::vector<Quad>& boxes,
        const AcGeVector3d& direction, int owner, bool alongDrawnLines, const GapOf& gapOf) const;
    // Whether a box of the given ones meets a placed box by the test.
    bool AnyPlaced(const std::vector<Quad>& boxes, const std::function<bool(const Quad&, const Quad&)>& meets) const;
    struct Line {
        Quad quad;
        int owner;
    };
    // The lines the owner's texts keep clear of.
    std::vector<const Quad*> ForeignLines(int owner) const;
    struct DrawnLine {
        Quad quad;
        double alongGap;
    };
    // The gap a box keeps from a drawn line: the line's own along it (where it may stand along
    // one), its clearance across it.
    static double DrawnLineGap(const Quad& box, const DrawnLine& line, double clearance, bool alongDrawnLines);

    std::vector<Quad> m_occupied;
    std::vector<Line> m_lines;
    std::vector<DrawnLine> m_drawnLines;
    std::vector<Line> m_columns;
};
