/*
    SPDX-FileCopyrightText: 2026 The kanjiaid developers

    SPDX-License-Identifier: GPL-3.0-or-later
*/

// Writes PNG pictures of both windows, drawn by the real widgets:
// kanjiaid_screenshots OUTPUT_DIR [SCALE_SUFFIX]
#include "app/startup.h"
#include "support/guitest.h"
#include "ui/controls.h"
#include "writing/noisyhand.h"
#include "writing/writingresources.h"
#include "writing/writingwindow.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextStream>

#include <algorithm>
#include <memory>

namespace {

using guitest::child;

// Pending events are processed first so layout and painting are up to date in the grab; false when
// the PNG cannot be written.
bool save(QWidget *window, const QString &path)
{
    QApplication::processEvents();
    return window->grab().save(path);
}

} // namespace

int main(int argc, char *argv[])
{
    const QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    // The first argument is the output folder, "." by default; the second, if given, is appended
    // to each file name, so "_2x" gives dictionary_2x.png.
    const QDir out(arguments.value(1, QStringLiteral(".")));
    const QString suffix = arguments.value(2);

    const std::unique_ptr<QWidget> dictionary(startApplication());
    child<QLineEdit>(dictionary.get(), QStringLiteral("Text1"))->setText(QStringLiteral("bright"));
    child<QPushButton>(dictionary.get(), QStringLiteral("Command2"))->click();
    child<QPushButton>(dictionary.get(), QStringLiteral("Command4"))->click();
    // ok gathers every save; each later save stands before && ok, so it still runs after an
    // earlier failure.
    bool ok = save(dictionary.get(), out.filePath(QStringLiteral("dictionary%1.png").arg(suffix)));

    // The writing window, for the kanji shown: five strokes written, the
    // sixth written the wrong way and refused.
    child<kanjiaid::ui::ClickableLabel>(dictionary.get(), QStringLiteral("Label1"))->click();
    auto *writing = qobject_cast<kanjiaid::WritingWindow *>(
        guitest::topLevel(QStringLiteral("WritingWindow")));
    const kanjiaid::KanjiWriting *bright = kanjiaid::writingData().find(u"明");
    // Without the writing window or the strokes of 明 there is nothing to draw: exit status 1.
    if (writing == nullptr || bright == nullptr)
        return 1;
    for (int i = 0; i < 5; ++i)
        writing->writeStroke(kanjiaid::test::inSquare(bright->strokes[i], 0.08, 10));
    // The sixth stroke reversed, so the picture shows a refusal.
    QList<QPointF> reversed = kanjiaid::test::inSquare(bright->strokes[5], 0.08, 10);
    std::reverse(reversed.begin(), reversed.end());
    writing->writeStroke(reversed);
    ok = save(writing, out.filePath(QStringLiteral("writing%1.png").arg(suffix))) && ok;
    writing->hide();

    child<QPushButton>(dictionary.get(), QStringLiteral("Command10"))->click();
    // The analyser window opened by Command10; if it is missing, exit status 1.
    QWidget *expression = guitest::topLevel(QStringLiteral("Form2"));
    if (expression == nullptr)
        return 1;
    child<QPlainTextEdit>(expression, QStringLiteral("Text1"))
        ->setPlainText(QStringLiteral("明日は日本語を勉強します"));
    child<QPushButton>(expression, QStringLiteral("Command1"))->click();
    child<QLineEdit>(expression, QStringLiteral("Text2"))->setText(QStringLiteral("taberu"));
    child<QPushButton>(expression, QStringLiteral("Command4"))->click();
    ok = save(expression, out.filePath(QStringLiteral("expression%1.png").arg(suffix))) && ok;
    QTextStream(stdout) << (ok ? "screenshots written to " : "could not write to ")
                        << out.absolutePath() << '\n';
    // 0 only when all three pictures were written.
    return ok ? 0 : 1;
}
