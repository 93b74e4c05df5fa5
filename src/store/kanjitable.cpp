/*
    SPDX-FileCopyrightText: 2026 The kanjiaid developers

    SPDX-License-Identifier: GPL-3.0-or-later
*/

#include "store/kanjitable.h"

#include "store/builtinrecords.h"

#include <algorithm>

namespace kanjiaid {

namespace {

// Cells lie row by row, nine to a row: row 2, column 5 is cell 2 * 9 + 5 = 23.
constexpr int cellIndex(int row, int column) noexcept
{
    return row * (KanjiTable::LastColumn + 1) + column;
}

struct ProcessRecords
{
    KanjiTable table;
    qint16 count = 0;
};

ProcessRecords &processRecords()
{
    // Built on first call and shared by every reader and the loader for the life of the process.
    static ProcessRecords records;
    return records;
}

} // namespace

const QString &KanjiTable::operator()(int row, int column) const noexcept
{
    static const QString outside;
    if (!contains(row, column))
        return outside;
    return m_cells[cellIndex(row, column)];
}

bool KanjiTable::store(int row, int column, const QString &text)
{
    if (!contains(row, column))
        return false;
    m_cells[cellIndex(row, column)] = text;
    return true;
}

void ParseRecords(KanjiTable &table, qint16 recordCount)
{
    // Counts above 2400 stop at the last row, and a count of 0 or less visits no row.
    const int lastRow = std::min<int>(recordCount, KanjiTable::LastRow);
    for (int row = 1; row <= lastRow; ++row) {
        // Copied first: the final store replaces the line in column 8.
        const QString line = table(row, LevelColumn);
        qsizetype start = 0;
        int column = 1;
        // At most seven comma-ended fields go to columns 1 to 7. When the commas run out first,
        // `column` stops at the column it had reached.
        for (; column < LevelColumn; ++column) {
            const qsizetype comma = line.indexOf(u',', start);
            if (comma < 0)
                break;
            table.store(row, column, line.mid(start, comma - start));
            start = comma + 1;
        }
        // Whatever follows the last comma taken goes to the column reached. "1,日,x" fills columns
        // 1, 2 and 3 and leaves the unsplit line in column 8, while an eight-field line puts its
        // last field in column 8.
        table.store(row, column, line.mid(start));
    }
}

int lookupKanji(const KanjiTable &table, qint16 recordCount, const QString &character)
{
    // An empty character never matches, not even a row whose kanji field is empty.
    if (character.isEmpty())
        return 0;
    const int lastRow = std::min<int>(recordCount, KanjiTable::LastRow);
    for (int row = 1; row <= lastRow; ++row) {
        if (table(row, KanjiColumn) == character)
            return row;
    }
    return 0;
}

void loadBuiltinRecords(KanjiTable &table, qint16 &recordCount)
{
    // BuiltinRecords is read from index 0 while rows start at 1.
    for (int n = 1; n <= BuiltinRecordCount; ++n)
        table.store(n, LevelColumn, BuiltinRecords[static_cast<std::size_t>(n - 1)].toString());
    recordCount = BuiltinRecordCount;
    // The lines are stored first and then split in place.
    ParseRecords(table, recordCount);
}

const KanjiTable &KanjiData()
{
    return processRecords().table;
}

qint16 RecordCount()
{
    return processRecords().count;
}

void loadBuiltinRecords()
{
    ProcessRecords &records = processRecords();
    loadBuiltinRecords(records.table, records.count);
}

} // namespace kanjiaid
