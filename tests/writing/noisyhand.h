/*
    SPDX-FileCopyrightText: 2026 The kanjiaid developers

    SPDX-License-Identifier: GPL-3.0-or-later
*/

#pragma once

#include "writing/writingdata.h"

#include <QList>
#include <QPointF>
#include <QRandomGenerator>

#include <cmath>
#include <numbers>

namespace kanjiaid::test {

// A stroke written with care in the middle 80 % of the writing square, in
// the square's own units (0 to 1), as STEPS straight pieces bowed to one
// side by BOW of its length: its points, in order.
inline QList<QPointF> inSquare(const StrokeLine &stroke, double bow = 0, int steps = 2)
{
    const auto place = [](QPointF p) { return QPointF(0.1, 0.1) + p * 0.8 / ReferenceSide; };
    const QPointF start = place(stroke.start);
    const QPointF end = place(stroke.end);
    const QPointF across(start.y() - end.y(), end.x() - start.x());
    QList<QPointF> points;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        points << start + (end - start) * t + across * bow * t * (1 - t);
    }
    return points;
}

// A student's hand, as the judge must take it: the kanji anywhere in the
// area at any sensible size, a little wider or taller than the reference;
// each stroke a few percent off in place and length, its ends not quite
// where they belong, curved and shaky in between. Seeded, it writes the same
// strokes on every platform (its own normal distribution, as the standard
// library's differs between implementations).
class NoisyHand
{
public:
    static constexpr double AreaSide = 300;

    explicit NoisyHand(quint32 seed)
        : m_random(seed)
    { }

    // Picks where and how large the next kanji is written.
    void placeKanji()
    {
        const double size = uniform(0.5, 0.95) * AreaSide;
        m_scaleX = size * uniform(0.95, 1.05) / ReferenceSide;
        m_scaleY = size * uniform(0.95, 1.05) / ReferenceSide;
        m_offset = QPointF(uniform(0, AreaSide - size), uniform(0, AreaSide - size));
    }

    // Where the reference point lies in the kanji as placed, without noise.
    [[nodiscard]] QPointF placed(QPointF reference) const
    {
        return { m_offset.x() + reference.x() * m_scaleX, m_offset.y() + reference.y() * m_scaleY };
    }

    // The stroke as the hand writes it in the placed kanji.
    [[nodiscard]] QList<QPointF> write(const StrokeLine &stroke)
    {
        const double size = (m_scaleX + m_scaleY) / 2 * ReferenceSide;
        const QPointF shift(normal(0.02 * size), normal(0.02 * size));
        const double stretch = uniform(0.93, 1.07);
        const QPointF a = placed(stroke.start);
        const QPointF b = placed(stroke.end);
        const QPointF middle = (a + b) / 2;
        const auto jitter = [&](double sigma) { return QPointF(normal(sigma), normal(sigma)); };
        const QPointF start = middle + (a - middle) * stretch + shift + jitter(0.012 * size);
        const QPointF end = middle + (b - middle) * stretch + shift + jitter(0.012 * size);
        return curve(start, end, size);
    }

    // The stroke exactly as placed, for a hand that writes it again with care.
    [[nodiscard]] QList<QPointF> writeCarefully(const StrokeLine &stroke) const
    {
        return { placed(stroke.start), placed(stroke.end) };
    }

    // A stroke anywhere in the area, of any length and way.
    [[nodiscard]] QList<QPointF> scribble()
    {
        const QPointF start(uniform(0, AreaSide), uniform(0, AreaSide));
        const QPointF end(uniform(0, AreaSide), uniform(0, AreaSide));
        return curve(start, end, AreaSide / 2);
    }

private:
    // Bowed to one side by up to a fifth of its length, and shaking.
    QList<QPointF> curve(QPointF start, QPointF end, double size)
    {
        const QPointF across(start.y() - end.y(), end.x() - start.x());
        const QPointF control = (start + end) / 2 + across * uniform(-0.2, 0.2);
        QList<QPointF> points { start };
        constexpr int Steps = 16;
        for (int i = 1; i < Steps; ++i) {
            const double t = static_cast<double>(i) / Steps;
            const QPointF onCurve
                = start * (1 - t) * (1 - t) + control * 2 * t * (1 - t) + end * t * t;
            points.append(onCurve + QPointF(normal(0.006 * size), normal(0.006 * size)));
        }
        points.append(end);
        return points;
    }

    double uniform(double low, double high)
    {
        return low + (high - low) * m_random.generateDouble();
    }

    double normal(double sigma)
    {
        const double u = 1 - m_random.generateDouble(); // never 0
        const double v = m_random.generateDouble();
        return sigma * std::sqrt(-2 * std::log(u)) * std::cos(2 * std::numbers::pi * v);
    }

    QRandomGenerator m_random;
    double m_scaleX = 1;
    double m_scaleY = 1;
    QPointF m_offset;
};

} // namespace kanjiaid::test
