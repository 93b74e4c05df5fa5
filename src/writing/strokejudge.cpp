/*
    SPDX-FileCopyrightText: 2026 The kanjiaid developers

    SPDX-License-Identifier: GPL-3.0-or-later
*/

#include "writing/strokejudge.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace kanjiaid {

namespace {

// Lengths and spreads below are in reference sides (the side of the square
// the kanji is written on).

// Below this spread (root mean square distance from their centre) points
// tell no size at all.
constexpr double MinimumSpread = 0.05;

// From this spread on, the strokes accepted so far tell the kanji's size
// well enough to judge the next stroke by: one stroke of 0.3 of the side,
// or shorter ones apart.
constexpr double SizingSpread = 0.15;

// A first stroke this long tells the kanji's size, and so where it lies.
constexpr double SizingStroke = 0.2;

// How far a stroke may turn from its way: 30 degrees, and 45 for a stroke
// shorter than ShortStroke, whose way a hand keeps less well. (A placement
// neither turns nor mirrors, so a stroke's way on the drawing is its way on
// the reference square.)
constexpr double Turn = std::numbers::pi / 6;
constexpr double ShortTurn = std::numbers::pi / 4;
constexpr double ShortStroke = 0.1;

// A kanji is written at this much of the area's side at least and at most,
// and no farther outside it than AreaSlack of its own side.
constexpr double SmallestKanji = 0.3;
constexpr double LargestKanji = 1.2;
constexpr double AreaSlack = 0.1;

// A stroke shorter than this is told as a dot: it has no way worth telling.
constexpr double DotLength = 0.08;

// The error of a stroke that cannot be placed at all.
constexpr double Unplaceable = 1.0;

double dot(QPointF a, QPointF b)
{
    return a.x() * b.x() + a.y() * b.y();
}

double length(QPointF v)
{
    return std::hypot(v.x(), v.y());
}

QPointF mean(const QList<QPointF> &points)
{
    QPointF sum;
    for (const QPointF p : points)
        sum += p;
    return sum / static_cast<double>(points.size());
}

double spread(const QList<QPointF> &points)
{
    const QPointF centre = mean(points);
    double squares = 0;
    for (const QPointF p : points)
        squares += dot(p - centre, p - centre);
    return std::sqrt(squares / static_cast<double>(points.size()));
}

bool keepsItsWay(QPointF drawn, QPointF wanted)
{
    const double wantedLength = length(wanted);
    const double turn = wantedLength < ShortStroke * ReferenceSide ? ShortTurn : Turn;
    return dot(drawn, wanted) > length(drawn) * wantedLength * std::cos(turn);
}

} // namespace

PairedEnds pairEnds(const QList<StrokeLine> &reference, const QList<StrokeLine> &drawn)
{
    PairedEnds ends;
    for (qsizetype i = 0; i < std::min(reference.size(), drawn.size()); ++i) {
        ends.reference << reference[i].start << reference[i].end;
        ends.drawn << drawn[i].start << drawn[i].end;
    }
    return ends;
}

std::optional<Placement> fitPlacement(const QList<QPointF> &reference, const QList<QPointF> &drawn)
{
    if (reference.isEmpty() || reference.size() != drawn.size()
        || spread(reference) < MinimumSpread * ReferenceSide)
        return std::nullopt;
    const QPointF referenceCentre = mean(reference);
    const QPointF drawnCentre = mean(drawn);
    double along = 0;
    double squares = 0;
    for (qsizetype i = 0; i < reference.size(); ++i) {
        const QPointF r = reference[i] - referenceCentre;
        along += dot(drawn[i] - drawnCentre, r);
        squares += dot(r, r);
    }
    if (along <= 0)
        return std::nullopt;
    Placement placement;
    placement.scale = along / squares;
    placement.offset = drawnCentre - referenceCentre * placement.scale;
    return placement;
}

StrokeJudge::StrokeJudge(QList<StrokeLine> reference, QRectF area)
    : m_reference(std::move(reference))
    , m_area(area)
{
    if (m_reference.isEmpty())
        return;
    QPointF low = m_reference.front().start;
    QPointF high = low;
    for (const StrokeLine &stroke : std::as_const(m_reference)) {
        for (const QPointF p : { stroke.start, stroke.end }) {
            low = QPointF(std::min(low.x(), p.x()), std::min(low.y(), p.y()));
            high = QPointF(std::max(high.x(), p.x()), std::max(high.y(), p.y()));
        }
    }
    m_extent = QRectF(low, high);
}

void StrokeJudge::restart()
{
    m_written.clear();
    m_mistakes = 0;
    m_misses = 0;
}

StrokeVerdict StrokeJudge::judge(const QList<QPointF> &points)
{
    // Nothing is expected after the last stroke: whatever comes is one too
    // many, and no mistake in the kanji.
    if (isComplete())
        return StrokeVerdict::LaterStroke;
    const StrokeVerdict verdict = assess(points);
    if (verdict == StrokeVerdict::Accepted) {
        m_written.append({ points.front(), points.back() });
        m_misses = 0;
    } else {
        ++m_mistakes;
        ++m_misses;
    }
    return verdict;
}

StrokeVerdict StrokeJudge::assess(const QList<QPointF> &points) const
{
    if (isComplete())
        return StrokeVerdict::LaterStroke;
    if (points.isEmpty())
        return StrokeVerdict::WrongStart;
    const int expected = nextStroke();
    const QPointF start = points.front();
    const QPointF end = points.back();
    const Errors errors = errorsAgainst(expected, start, end);
    if (errors.within())
        return StrokeVerdict::Accepted;
    if (errorsAgainst(expected, end, start).within())
        return StrokeVerdict::Reversed;
    for (int later = expected + 1; later < strokeCount(); ++later) {
        if (errorsAgainst(later, start, end).within())
            return StrokeVerdict::LaterStroke;
    }
    return errors.start > errors.end ? StrokeVerdict::WrongStart : StrokeVerdict::WrongEnd;
}

StrokeJudge::Errors StrokeJudge::errorsAgainst(int stroke, QPointF start, QPointF end) const
{
    const StrokeLine &wanted = m_reference[stroke];
    if (m_written.isEmpty())
        return firstStrokeErrors(wanted, start, end);

    auto [reference, drawn] = pairEnds(m_reference, m_written);
    // The strokes accepted so far place the kanji once they spread far enough
    // to tell its size. Until then (a dot or two) the stroke being judged
    // takes part, and the accepted ones must still lie where they belong, in
    // a kanji that lies in the area.
    const bool sized = spread(reference) >= SizingSpread * ReferenceSide;
    if (!sized) {
        reference << wanted.start << wanted.end;
        drawn << start << end;
    }
    const std::optional<Placement> fit = fitPlacement(reference, drawn);
    if (!fit)
        return { Unplaceable, Unplaceable, false };
    const double side = fit->side();
    Errors errors { length(start - fit->map(wanted.start)) / side,
        length(end - fit->map(wanted.end)) / side,
        keepsItsWay(end - start, wanted.end - wanted.start) };
    if (!sized) {
        if (!fitsArea(*fit))
            errors.start = std::max(errors.start, Unplaceable);
        for (qsizetype i = 0; i + 2 < reference.size(); ++i) {
            const double misplaced = length(drawn[i] - fit->map(reference[i])) / side;
            errors.start = std::max(errors.start, misplaced);
            errors.end = std::max(errors.end, misplaced);
        }
    }
    return errors;
}

StrokeJudge::Errors StrokeJudge::firstStrokeErrors(
    const StrokeLine &wanted, QPointF start, QPointF end) const
{
    // Nothing is written yet to place the kanji by: the stroke's way, and
    // its length for a kanji of a sensible size, are what it is judged by. A
    // long stroke also places the kanji, which must then lie in the area,
    // and what lies across its way is its error, shared by both ends.
    const QPointF direction = wanted.end - wanted.start;
    const QPointF drawnDirection = end - start;
    const double wantedLength = length(direction);
    if (!keepsItsWay(drawnDirection, direction))
        return { Unplaceable, Unplaceable, false };
    Placement placement;
    placement.scale = dot(drawnDirection, direction) / (wantedLength * wantedLength);
    placement.offset = (start + end) / 2 - (wanted.start + wanted.end) / 2 * placement.scale;
    if (!sensibleSize(placement))
        return { 0, Unplaceable, true };
    if (wantedLength < SizingStroke * ReferenceSide)
        return { 0, 0, true };
    if (!fitsArea(placement))
        return { Unplaceable, 0, true };
    const double across
        = length(drawnDirection - direction * placement.scale) / 2 / placement.side();
    return { across, across, true };
}

bool StrokeJudge::sensibleSize(const Placement &placement) const
{
    const double areaSide = std::min(m_area.width(), m_area.height());
    return placement.side() >= SmallestKanji * areaSide
        && placement.side() <= LargestKanji * areaSide;
}

bool StrokeJudge::fitsArea(const Placement &placement) const
{
    if (!sensibleSize(placement))
        return false;
    const double slack = AreaSlack * placement.side();
    const QRectF drawn(placement.map(m_extent.topLeft()), placement.map(m_extent.bottomRight()));
    return m_area.adjusted(-slack, -slack, slack, slack).contains(drawn);
}

Placement StrokeJudge::areaPlacement() const
{
    const double side = std::min(m_area.width(), m_area.height());
    Placement placement;
    placement.scale = side / ReferenceSide;
    placement.offset = m_area.center() - QPointF(side, side) / 2;
    return placement;
}

Placement StrokeJudge::placement() const
{
    if (m_written.isEmpty())
        return areaPlacement();
    const auto [reference, drawn] = pairEnds(m_reference, m_written);
    if (const auto fit = fitPlacement(reference, drawn))
        return *fit;
    // Too small to tell the size: the area's, where the strokes are.
    Placement placement = areaPlacement();
    placement.offset = mean(drawn) - mean(reference) * placement.scale;
    return placement;
}

StrokeLine StrokeJudge::expectedStroke() const
{
    const Placement where = placement();
    const StrokeLine &wanted = m_reference[std::min(nextStroke(), strokeCount() - 1)];
    return { where.map(wanted.start), where.map(wanted.end) };
}

StrokeDescription describeStroke(const StrokeLine &stroke)
{
    const auto third
        = [](double v) { return std::clamp(static_cast<int>(v * 3 / ReferenceSide), 0, 2); };
    static constexpr std::array<Region, 9> Regions
        = { Region::TopLeft, Region::Top, Region::TopRight, Region::Left, Region::Centre,
              Region::Right, Region::BottomLeft, Region::Bottom, Region::BottomRight };
    const Region region
        = Regions[static_cast<std::size_t>(third(stroke.start.y()) * 3 + third(stroke.start.x()))];

    const QPointF direction = stroke.end - stroke.start;
    if (length(direction) < DotLength * ReferenceSide)
        return { region, Heading::Dot };
    // Eight headings of 45 degrees each, clockwise from the right (y grows
    // downwards, so clockwise on the screen).
    const double turns = std::atan2(direction.y(), direction.x()) / (2 * std::numbers::pi);
    const int octant = static_cast<int>(std::lround(turns * 8 + 8)) % 8;
    return { region, static_cast<Heading>(octant) };
}

} // namespace kanjiaid
