/*
    SPDX-FileCopyrightText: 2026 The kanjiaid developers

    SPDX-License-Identifier: GPL-3.0-or-later
*/

#include "ui/fonts.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

using namespace kanjiaid::ui;
using namespace Qt::StringLiterals;

// In a browser the program's own Japanese face lacks the rarer kanji, whose
// face arrives after the first window: a control that showed one as an
// empty box before it arrived must show it as a control made afterwards does.
class TestLateFace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void dataThatIsNoFaceChangesNothing();
    void textLaidOutBeforeIsDrawnWithTheFace();
};

namespace {

// 亜 opens JIS X 0208's first level, and no record holds it.
const QString RareKanji = u"亜"_s;

using Make = std::function<std::unique_ptr<QWidget>()>;

std::vector<std::pair<const char *, Make>> controls()
{
    const auto prepared = [](std::unique_ptr<QWidget> widget) {
        widget->setFont(japaneseFont(12));
        widget->resize(120, 40);
        return widget;
    };
    return {
        { "label", [=] { return prepared(std::make_unique<QLabel>(RareKanji)); } },
        { "line edit", [=] { return prepared(std::make_unique<QLineEdit>(RareKanji)); } },
        { "plain text edit",
            [=] { return prepared(std::make_unique<QPlainTextEdit>(RareKanji)); } },
    };
}

} // namespace

void TestLateFace::initTestCase()
{
    addBundledFonts();
    QVERIFY(!QFontMetrics(japaneseFont(12)).inFontUcs4(RareKanji.front().unicode()));
}

void TestLateFace::dataThatIsNoFaceChangesNothing()
{
    // What a misconfigured server answers for a missing file.
    QVERIFY(!addLateFont("<!DOCTYPE html><title>Not found</title>"_ba));
    QVERIFY(!addLateFont({}));
    QVERIFY(!QFontMetrics(japaneseFont(12)).inFontUcs4(RareKanji.front().unicode()));
}

void TestLateFace::textLaidOutBeforeIsDrawnWithTheFace()
{
    std::vector<std::unique_ptr<QWidget>> before;
    std::vector<QImage> boxes;
    for (const auto &[name, make] : controls()) {
        before.push_back(make());
        boxes.push_back(before.back()->grab().toImage());
    }

    QFile face(u":/late/kanjiaid-gothic-extra.ttf"_s);
    QVERIFY(face.open(QIODevice::ReadOnly));
    QVERIFY(addLateFont(face.readAll()));
    QVERIFY(QFontMetrics(japaneseFont(12)).inFontUcs4(RareKanji.front().unicode()));

    const auto made = controls();
    for (std::size_t i = 0; i < made.size(); ++i) {
        const QImage drawn = before[i]->grab().toImage();
        const QImage expected = made[i].second()->grab().toImage();
        QVERIFY2(drawn != boxes[i], made[i].first);
        QVERIFY2(drawn == expected, made[i].first);
    }
}

QTEST_MAIN(TestLateFace)
#include "tst_lateface.moc"
