/*
    SPDX-FileCopyrightText: 2026 The kanjiaid developers

    SPDX-License-Identifier: GPL-3.0-or-later
*/

#include "writing/kanjifinder.h"

#include "writing/strokejudge.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace kanjiaid {

namespace {

// A drawing that cannot be placed on a kanji (its strokes all in one spot,
// or mirrored) is this far from it, before the stroke count's penalty.
constexpr double Unplaceable = 1.0;

double distanceTo(const KanjiWriting &entry, const QList<StrokeLine> &drawn)
{
    const auto [reference, written] = pairEnds(entry.strokes, drawn);
    const double penalty
        = StrokeCountPenalty * static_cast<double>(std::abs(entry.strokes.size() - drawn.size()));
    const auto fit = fitPlacement(reference, written);
    if (!fit)
        return Unplaceable + penalty;
    double squares = 0;
    for (qsizetype i = 0; i < reference.size(); ++i) {
        const QPointF error = written[i] - fit->map(reference[i]);
        squares += error.x() * error.x() + error.y() * error.y();
    }
    return std::sqrt(squares / static_cast<double>(reference.size())) / fit->side() + penalty;
}

} // namespace

QList<FoundKanji> findKanji(
    const QList<KanjiWriting> &entries, const QList<StrokeLine> &drawn, int count)
{
    QList<FoundKanji> found;
    if (drawn.isEmpty() || count <= 0)
        return found;
    found.reserve(entries.size());
    for (const KanjiWriting &entry : entries)
        found.append({ &entry, distanceTo(entry, drawn) });
    // Equally close ones keep the entries' order.
    const auto closer = [](const FoundKanji &a, const FoundKanji &b) {
        return a.distance < b.distance
            || (a.distance == b.distance && std::less<>()(a.entry, b.entry));
    };
    const auto kept = std::min<qsizetype>(count, found.size());
    std::partial_sort(found.begin(), found.begin() + kept, found.end(), closer);
    found.resize(kept);
    return found;
}

} // namespace kanjiaid
