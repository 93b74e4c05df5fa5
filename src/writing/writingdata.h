/*
    SPDX-FileCopyrightText: 2026 The kanjiaid developers

    SPDX-License-Identifier: GPL-3.0-or-later
*/

#pragma once

#include <QByteArrayView>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringView>

namespace kanjiaid {

// The side of the square the reference strokes are drawn on; y grows
// downwards, as on a screen.
inline constexpr double ReferenceSide = 255.0;

// One stroke as a hand writes it: where the pen goes down and where it is
// lifted. The shape between the two is not known.
struct StrokeLine
{
    QPointF start;
    QPointF end;
};

// What the writing window knows of one kanji of the records.
struct KanjiWriting
{
    QString kanji;
    int strokeCount = 0; // as KANJIDIC2 counts them
    int radical = 0; // the classical radical's number, 1 to 214
    QString radicalForm; // the radical's own character
    int grade = 0; // the Japanese school grade it is taught in; 0: none
    int frequency = 0; // its rank among the 2,500 most used; 0: not among them
    QList<StrokeLine> strokes; // in writing order
};

// The kanji the writing window can teach, as the build prepared them: one
// line a kanji, tab-separated fields. A line that does not hold a whole,
// sensible entry is left out rather than half read.
class WritingData
{
public:
    [[nodiscard]] static WritingData parse(QByteArrayView utf8);

    // The entry of the kanji, or nullptr.
    [[nodiscard]] const KanjiWriting *find(QStringView kanji) const;
    [[nodiscard]] const QList<KanjiWriting> &entries() const { return m_entries; }
    [[nodiscard]] qsizetype skippedLines() const { return m_skipped; }

private:
    QList<KanjiWriting> m_entries;
    qsizetype m_skipped = 0;
};

} // namespace kanjiaid
