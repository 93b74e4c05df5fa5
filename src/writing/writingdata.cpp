/*
    SPDX-FileCopyrightText: 2026 The kanjiaid developers

    SPDX-License-Identifier: GPL-3.0-or-later
*/

#include "writing/writingdata.h"

#include <QByteArray>
#include <QList>

#include <optional>

namespace kanjiaid {

namespace {

// A whole number within the bounds, or nothing.
std::optional<int> number(QByteArrayView field, int lowest, int highest)
{
    // toInt leaves ok false for anything that is not a whole number in int's range, and both
    // bounds are inclusive: number("10", 0, 10) gives 10, number("11", 0, 10) gives nothing.
    bool ok = false;
    const int value = field.toInt(&ok);
    if (!ok || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

std::optional<QPointF> point(QByteArrayView x, QByteArrayView y)
{
    // Each coordinate must lie from 0 to ReferenceSide, both ends included; the point stays in
    // those units and is not scaled to the pad's 0-to-1 square.
    const auto px = number(x, 0, static_cast<int>(ReferenceSide));
    const auto py = number(y, 0, static_cast<int>(ReferenceSide));
    if (!px || !py)
        return std::nullopt;
    return QPointF(*px, *py);
}

std::optional<QList<StrokeLine>> strokes(QByteArrayView field)
{
    QList<StrokeLine> result;
    // Strokes are separated by single spaces, each written x1,y1,x2,y2. An empty field or a
    // doubled space gives an empty piece, which fails the count of four and refuses the whole
    // line, so every entry read has at least one stroke.
    for (const QByteArray &stroke : field.toByteArray().split(' ')) {
        const QList<QByteArray> values = stroke.split(',');
        if (values.size() != 4)
            return std::nullopt;
        const auto start = point(values[0], values[1]);
        const auto end = point(values[2], values[3]);
        if (!start || !end)
            return std::nullopt;
        result.append({ *start, *end });
    }
    return result;
}

std::optional<KanjiWriting> entry(QByteArrayView line)
{
    const QList<QByteArray> fields = line.toByteArray().split('\t');
    // The seven fields, in order: kanji, stroke count, radical number, radical form, grade,
    // frequency, strokes. A stray extra tab makes eight and refuses the line.
    if (fields.size() != 7)
        return std::nullopt;
    KanjiWriting result;
    result.kanji = QString::fromUtf8(fields[0]);
    result.radicalForm = QString::fromUtf8(fields[3]);
    // One kanji, one radical: each a single character of the basic plane.
    if (result.kanji.size() != 1 || result.radicalForm.size() != 1
        || result.kanji.front() == QChar::ReplacementCharacter)
        return std::nullopt;
    const auto count = number(fields[1], 1, 64);
    const auto radical = number(fields[2], 1, 214);
    const auto grade = number(fields[4], 0, 10);
    const auto frequency = number(fields[5], 0, 9999);
    const auto lines = strokes(fields[6]);
    if (!count || !radical || !grade || !frequency || !lines)
        return std::nullopt;
    result.strokeCount = *count;
    result.radical = *radical;
    result.grade = *grade;
    result.frequency = *frequency;
    result.strokes = *lines;
    return result;
}

} // namespace

WritingData WritingData::parse(QByteArrayView utf8)
{
    WritingData data;
    // Blank lines, such as the one after a final newline, are neither entries nor counted as
    // skipped.
    for (const QByteArray &line : utf8.toByteArray().split('\n')) {
        if (line.isEmpty())
            continue;
        // A line whose kanji is already held is counted as skipped, so the first line of a kanji
        // wins. find scans the list, so parsing n lines takes on the order of n squared
        // comparisons.
        if (auto parsed = entry(line); parsed && !data.find(parsed->kanji))
            data.m_entries.append(std::move(*parsed));
        else
            ++data.m_skipped;
    }
    return data;
}

const KanjiWriting *WritingData::find(QStringView kanji) const
{
    for (const KanjiWriting &entry : m_entries) {
        if (entry.kanji == kanji)
            return &entry;
    }
    return nullptr;
}

} // namespace kanjiaid
