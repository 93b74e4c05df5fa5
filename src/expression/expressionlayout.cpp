/*
    SPDX-FileCopyrightText: 2026 The kanjiaid developers

    SPDX-License-Identifier: GPL-3.0-or-later
*/

#include "expression/expressionlayout.h"

namespace kanjiaid {

ExpressionLayout layoutExpression(const QString &expression, int limit)
{
    ExpressionLayout layout;
    // Once the list holds `limit` entries, any further character is dropped and marks the layout
    // truncated; with a limit of 0 or less, the first character already does.
    const auto add = [&layout, limit](const QString &character) {
        if (layout.characters.size() < limit)
            layout.characters.append(character);
        else
            layout.truncated = true;
    };

    const qsizetype size = expression.size();
    for (qsizetype i = 0; i < size && !layout.truncated; ++i) {
        const QChar ch = expression.at(i);
        // A lone LF becomes "\r" then "\n". In a CRLF the "\r" was taken on its own and the "\n"
        // falls to the last branch, so "a\nb" and "a\r\nb" both give a, \r, \n, b.
        if (ch == u'\n' && (i == 0 || expression.at(i - 1) != u'\r')) {
            add(QStringLiteral("\r"));
            add(QStringLiteral("\n"));
        } else if (ch.isHighSurrogate() && i + 1 < size && expression.at(i + 1).isLowSurrogate()) {
            add(expression.mid(i, 2));
            ++i;
        } else {
            add(QString(ch));
        }
    }
    return layout;
}

QString kanjiSummary(const KanjiTable &table, int row)
{
    const QString separator = QStringLiteral("; ");
    return table(row, KunyomiColumn) + separator + table(row, OnyomiColumn) + separator
        + table(row, EnglishColumn);
}

} // namespace kanjiaid
