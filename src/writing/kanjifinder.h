/*
    SPDX-FileCopyrightText: 2026 The kanjiaid developers

    SPDX-License-Identifier: GPL-3.0-or-later
*/

#pragma once

#include "writing/writingdata.h"

#include <QList>

namespace kanjiaid {

struct FoundKanji
{
    const KanjiWriting *entry = nullptr;
    double distance = 0; // how far the drawing is from it; smaller is closer
};

// The kanji whose strokes, in writing order, are closest to the drawn ones
// (each stroke's start and end; the drawing may lie anywhere at any size),
// closest first, at most COUNT of them. A kanji of another number of
// strokes is farther by StrokeCountPenalty for each stroke it differs by.
[[nodiscard]] QList<FoundKanji> findKanji(
    const QList<KanjiWriting> &entries, const QList<StrokeLine> &drawn, int count);

inline constexpr double StrokeCountPenalty = 0.1;

} // namespace kanjiaid
