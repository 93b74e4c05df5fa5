/*
    SPDX-FileCopyrightText: 2026 The kanjiaid developers

    SPDX-License-Identifier: GPL-3.0-or-later
*/

#pragma once

#include "writing/writingdata.h"

#include <QList>
#include <QPointF>
#include <QRectF>

#include <optional>

namespace kanjiaid {

// How the reference square is placed on the drawing: a uniform scale and a
// shift, found from the strokes written so far.
struct Placement
{
    double scale = 1.0;
    QPointF offset;

    [[nodiscard]] QPointF map(QPointF reference) const { return reference * scale + offset; }
    // The side of the reference square on the drawing.
    [[nodiscard]] double side() const { return scale * ReferenceSide; }
};

// The ends of two strokes lists, start and end of each, paired in writing
// order as far as the shorter list goes.
struct PairedEnds
{
    QList<QPointF> reference;
    QList<QPointF> drawn;
};
[[nodiscard]] PairedEnds pairEnds(
    const QList<StrokeLine> &reference, const QList<StrokeLine> &drawn);

// The least-squares placement that takes the reference points onto the drawn
// ones, pair by pair; nothing when the reference points all but coincide or
// the drawing is a mirror of them.
[[nodiscard]] std::optional<Placement> fitPlacement(
    const QList<QPointF> &reference, const QList<QPointF> &drawn);

enum class StrokeVerdict {
    Accepted,
    Reversed, // the right stroke, written the other way
    LaterStroke, // a stroke that comes later
    WrongStart, // it starts in the wrong place
    WrongEnd, // it ends in the wrong place
};

// Judges a kanji written stroke by stroke against its reference strokes, by
// where each stroke starts and ends (not by its shape in between). The kanji
// may be written anywhere at any size: the strokes accepted so far tell where
// and how large, and a stroke is accepted when it goes the stroke's way and
// both its ends lie within StrokeTolerance of the reference square's side of
// where they belong. (Every stroke of the records' kanji is long enough to
// have a way: the shortest is 6 % of the square's side.)
class StrokeJudge
{
public:
    static constexpr double StrokeTolerance = 0.15;

    // AREA is the square the student writes in, in the drawing's coordinates:
    // the first stroke, which has nothing to be measured against, must fit a
    // kanji of a sensible size in it.
    StrokeJudge(QList<StrokeLine> reference, QRectF area);

    // Judges a finished stroke (the points the pen passed, in order) as the
    // next one; an accepted stroke moves on to the one after it, a refused
    // one counts as a mistake.
    StrokeVerdict judge(const QList<QPointF> &points);
    // What judge() would say, changing nothing.
    [[nodiscard]] StrokeVerdict assess(const QList<QPointF> &points) const;

    // Starts the kanji again.
    void restart();

    [[nodiscard]] int strokeCount() const { return static_cast<int>(m_reference.size()); }
    // The stroke expected next, from 0; strokeCount() once all are written.
    [[nodiscard]] int nextStroke() const { return static_cast<int>(m_written.size()); }
    [[nodiscard]] bool isComplete() const { return nextStroke() == strokeCount(); }
    // Strokes refused since the start.
    [[nodiscard]] int mistakes() const { return m_mistakes; }
    // Strokes refused since the last accepted one.
    [[nodiscard]] int missesOnNextStroke() const { return m_misses; }

    // Where the reference square lies on the drawing by the strokes accepted
    // so far; before the first, centred in the area.
    [[nodiscard]] Placement placement() const;
    // Where the next stroke belongs on the drawing, by placement(). Only
    // while the kanji is not complete.
    [[nodiscard]] StrokeLine expectedStroke() const;

private:
    struct Errors
    {
        double start = 0; // distance from where it belongs, in reference sides
        double end = 0;
        bool onItsWay = true; // it goes the way the stroke goes, give or take a turn
        [[nodiscard]] bool within() const
        {
            return onItsWay && start <= StrokeTolerance && end <= StrokeTolerance;
        }
    };

    [[nodiscard]] Errors errorsAgainst(int stroke, QPointF start, QPointF end) const;
    [[nodiscard]] Errors firstStrokeErrors(
        const StrokeLine &reference, QPointF start, QPointF end) const;
    [[nodiscard]] Placement areaPlacement() const;
    // Whether the kanji, placed so, is of a sensible size for the area, and
    // also lies in it.
    [[nodiscard]] bool sensibleSize(const Placement &placement) const;
    [[nodiscard]] bool fitsArea(const Placement &placement) const;

    QList<StrokeLine> m_reference;
    QRectF m_area;
    QRectF m_extent; // what the reference strokes cover
    QList<StrokeLine> m_written; // the accepted strokes' ends, as drawn
    int m_mistakes = 0;
    int m_misses = 0;
};

// Where a stroke starts, in thirds of the square, and which way it goes: how
// the window tells a stroke in words.
enum class Region { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };
enum class Heading { Right, DownRight, Down, DownLeft, Left, UpLeft, Up, UpRight, Dot };

struct StrokeDescription
{
    Region start;
    Heading heading;
};

[[nodiscard]] StrokeDescription describeStroke(const StrokeLine &stroke);

} // namespace kanjiaid
