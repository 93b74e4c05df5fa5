/*
    SPDX-FileCopyrightText: 2026 The kanjiaid developers

    SPDX-License-Identifier: GPL-3.0-or-later
*/

#include "app/startup.h"
#include "dictionary/form1.h"
#include "noisyhand.h"
#include "store/kanjitable.h"
#include "support/dialogdriver.h"
#include "support/guitest.h"
#include "ui/controls.h"
#include "writing/writingpad.h"
#include "writing/writingresources.h"
#include "writing/writingwindow.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace kanjiaid;
using namespace Qt::StringLiterals;
using guitest::child;
using kanjiaid::test::inSquare;

namespace {

// Takes its list by value and returns it reversed, so a stroke can be written backwards without
// touching the caller's points.
QList<QPointF> reversed(QList<QPointF> points)
{
    std::reverse(points.begin(), points.end());
    return points;
}

// A window shortcut reaches only the active window.
void pressCtrlK(QWidget *window)
{
    // A window not active within QTest's timeout fails the test here.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
}

// Presses an action through the widget's accessibility interface, as a screen reader would; the
// widget must offer an action interface that lists the named action.
void doAction(QWidget *widget, const QString &action)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible && accessible->actionInterface());
    QVERIFY(accessible->actionInterface()->actionNames().contains(action));
    accessible->actionInterface()->doAction(action);
}

} // namespace

class TestWritingWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void opensFromTheDictionary_data();
    void opensFromTheDictionary();
    void opensFromTheAnalyser_data();
    void opensFromTheAnalyser();
    void writesAKanjiStrokeByStroke();
    void aStrokeByMouseIsJudged();
    void nextKanjiIsAnotherKanji();
    void findsByDrawing();
    void everyKanjiHasItsDiagram();
    void speaksIndonesian();

private:
    void search(const QString &word);
    // Null when no writing window is open; found among top-level widgets by name.
    WritingWindow *writingWindow() const
    {
        return qobject_cast<WritingWindow *>(guitest::topLevel(u"WritingWindow"_s));
    }
    // Shows the record in the dictionary and calls the kanji label's click handler directly, as a
    // press on the kanji would, then returns the writing window, which may be null.
    WritingWindow *openFor(int row);
    QString feedback() const
    {
        return child<ui::ValueLabel>(writingWindow(), u"feedback"_s)->text();
    }

    // The dictionary window from startApplication; destroying it in cleanup must take every other
    // window with it.
    std::unique_ptr<QWidget> m_window;
    // Created before the application starts, so any dialog opened during a test is seen; cleanup
    // answers it and fails the test if there was one.
    std::unique_ptr<DialogDriver> m_unexpected;
};

// The language is set before startApplication, as the English texts compared below need; Qt Test
// runs this before each test function.
void TestWritingWindow::init()
{
    guitest::useLanguage(u"en"_s);
    m_unexpected = std::make_unique<DialogDriver>();
    m_window.reset(startApplication());
}

// Dialogs are answered before the windows go, so none is left open; after the dictionary window is
// destroyed no top-level widget may remain.
void TestWritingWindow::cleanup()
{
    m_unexpected->answer();
    QVERIFY2(m_unexpected->seen().isEmpty(), "a dialog opened that the test did not expect");
    m_unexpected.reset();
    m_window.reset();
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window outlived its test");
}

// Types the word in the dictionary's Text1 and presses Command2; searching "bright" leaves 明
// shown, as the rows below expect.
void TestWritingWindow::search(const QString &word)
{
    child<QLineEdit>(m_window.get(), u"Text1"_s)->setText(word);
    QTest::mouseClick(child<QPushButton>(m_window.get(), u"Command2"_s), Qt::LeftButton);
}

WritingWindow *TestWritingWindow::openFor(int row)
{
    auto *dictionary = qobject_cast<Form1 *>(m_window.get());
    dictionary->showRecordFromElsewhere(row);
    dictionary->Label1_Click();
    return writingWindow();
}

void TestWritingWindow::opensFromTheDictionary_data()
{
    // An empty searched means no record is shown before the press; how is mouse, keyboard (Ctrl+K)
    // or anything else for the accessible press; an empty kanji means no visible writing window is
    // expected.
    QTest::addColumn<QString>("searched");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("kanji");

    QTest::newRow("the kanji pressed") << u"bright"_s << u"mouse"_s << u"明"_s;
    QTest::newRow("Ctrl+K") << u"bright"_s << u"keyboard"_s << u"明"_s;
    QTest::newRow("a screen reader's press") << u"bright"_s << u"press"_s << u"明"_s;
    QTest::newRow("no kanji shown yet") << QString() << u"mouse"_s << QString();
    QTest::newRow("no kanji shown, Ctrl+K") << QString() << u"keyboard"_s << QString();
}

void TestWritingWindow::opensFromTheDictionary()
{
    QFETCH(QString, searched);
    QFETCH(QString, how);
    QFETCH(QString, kanji);
    if (!searched.isEmpty())
        search(searched);
    auto *shown = child<ui::ClickableLabel>(m_window.get(), u"Label1"_s);
    // The kanji label must tell what pressing it does, and give assistive tools the same words.
    QVERIFY(!shown->toolTip().isEmpty());
    QCOMPARE(shown->accessibleDescription(), shown->toolTip());
    if (how == u"mouse")
        QTest::mouseClick(shown, Qt::LeftButton);
    else if (how == u"keyboard")
        pressCtrlK(m_window.get());
    else
        doAction(shown, QAccessibleActionInterface::pressAction());

    WritingWindow *writing = writingWindow();
    // Visible exactly when a kanji was expected; with no kanji shown, the press must not open the
    // window.
    QCOMPARE(writing != nullptr && writing->isVisible(), !kanji.isEmpty());
    if (writing != nullptr) {
        QCOMPARE(writing->kanji(), kanji);
        // The writing window works on the dictionary's current record.
        QCOMPARE(writing->record(), static_cast<Form1 *>(m_window.get())->currentRecord());
    }
    // The dictionary window keeps its one menu item and its state.
    QCOMPARE(static_cast<Form1 *>(m_window.get())->menuBar()->actions().size(), 1);
    QVERIFY(m_window->isVisible());
}

void TestWritingWindow::opensFromTheAnalyser_data()
{
    // cell indexes the Label2(n) labels of the analysis of 明日は: 0 is 明, 1 is 日, 2 the kana は, 20
    // an empty cell; answer is what the analyser's Label1 must read afterwards.
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("kanji");
    QTest::addColumn<QString>("answer");

    const QString bright = u"akarui; mei/myou; bright"_s;
    QTest::newRow("a press shows the readings only") << 0 << u"click"_s << QString() << bright;
    QTest::newRow("a double click") << 0 << u"double"_s << u"明"_s << bright;
    QTest::newRow("the second action") << 1 << u"write"_s << u"日"_s << QString();
    QTest::newRow("Ctrl+K on the cell chosen") << 0 << u"keyboard"_s << u"明"_s << bright;
    QTest::newRow("kana, double-clicked")
        << 2 << u"double"_s << QString() << u"That kanji isn't in this dictionary yet."_s;
    QTest::newRow("an empty cell, its second action") << 20 << u"write"_s << QString() << QString();
}

void TestWritingWindow::opensFromTheAnalyser()
{
    QFETCH(int, cell);
    QFETCH(QString, how);
    QFETCH(QString, kanji);
    QFETCH(QString, answer);
    // Command10 opens the analyser, Form2; Command1 there analyses the text put into its Text1.
    QTest::mouseClick(child<QPushButton>(m_window.get(), u"Command10"_s), Qt::LeftButton);
    QWidget *expression = guitest::topLevel(u"Form2"_s);
    QVERIFY(expression);
    child<QPlainTextEdit>(expression, u"Text1"_s)->setPlainText(u"明日は"_s);
    QTest::mouseClick(child<QPushButton>(expression, u"Command1"_s), Qt::LeftButton);
    auto *label = child<ui::ClickableLabel>(expression, u"Label2(%1)"_s.arg(cell));
    QVERIFY(!label->toolTip().isEmpty());
    // A single click only shows the readings; a double click follows a click, as a real one begins
    // with one; the keyboard case chooses the cell by click, then presses Ctrl+K on the analyser;
    // the rest use the accessible Write action.
    if (how == u"click") {
        QTest::mouseClick(label, Qt::LeftButton);
    } else if (how == u"double") {
        QTest::mouseClick(label, Qt::LeftButton);
        QTest::mouseDClick(label, Qt::LeftButton);
    } else if (how == u"keyboard") {
        QTest::mouseClick(label, Qt::LeftButton);
        pressCtrlK(expression);
    } else {
        doAction(label, u"Write"_s);
    }
    WritingWindow *writing = writingWindow();
    QCOMPARE(writing != nullptr && writing->isVisible(), !kanji.isEmpty());
    if (writing != nullptr)
        QCOMPARE(writing->kanji(), kanji);
    // The Write action leaves Label1 empty, while a click before the other presses leaves the
    // readings there.
    QCOMPARE(child<ui::ValueLabel>(expression, u"Label1"_s)->text(), answer);
    QVERIFY(expression->isVisible());
}

void TestWritingWindow::writesAKanjiStrokeByStroke()
{
    search(u"bright"_s);
    // Opens for the record the search left shown.
    WritingWindow *writing = openFor(static_cast<Form1 *>(m_window.get())->currentRecord());
    QVERIFY(writing);
    const KanjiWriting *bright = writingData().find(u"明");
    QVERIFY(bright);
    auto *pad = child<WritingPad>(writing, u"pad"_s);

    // inSquare turns a reference stroke into points in the pad's square, as fractions of its side.
    writing->writeStroke(inSquare(bright->strokes[0]));
    QCOMPARE(feedback(), u"Stroke 1 of 8: good."_s);
    QCOMPARE(pad->ink().size(), 1);
    writing->writeStroke(reversed(inSquare(bright->strokes[1])));
    QCOMPARE(feedback(), u"Stroke 2: it goes the other way."_s);
    // The sixth stroke in place of the second: the second miss on stroke 2.
    writing->writeStroke(inSquare(bright->strokes[5]));
    QCOMPARE(feedback(), u"Stroke 2: that is a later stroke."_s);
    // The describe button words the expected stroke by region and heading, and adds no mistake.
    QTest::mouseClick(child<QPushButton>(writing, u"describe"_s), Qt::LeftButton);
    QCOMPARE(feedback(), u"Stroke 2 of 8: from the top left, down and to the right."_s);
    // The third miss brings the hint, in words too.
    writing->writeStroke({ { 0.9, 0.9 }, { 0.95, 0.1 } });
    QVERIFY2(feedback().startsWith(u"Stroke 2: "_s), qPrintable(feedback()));
    QVERIFY2(
        feedback().endsWith(u" Hint: stroke 2 of 8: from the top left, down and to the right."_s),
        qPrintable(feedback()));
    // Refused strokes leave no ink: still only the first stroke.
    QCOMPARE(pad->ink().size(), 1);
    for (int i = 1; i < bright->strokes.size(); ++i)
        writing->writeStroke(inSquare(bright->strokes[i]));
    // All three misses are counted; the description press is not.
    QCOMPARE(feedback(), u"Well done: you wrote 明 in 8 strokes. Mistakes: 3."_s);
    QCOMPARE(pad->ink().size(), 8);
    // A stroke after the kanji is complete adds no ink.
    writing->writeStroke(inSquare(bright->strokes[0]));
    QCOMPARE(pad->ink().size(), 8);

    // again clears the ink and brings back the opening prompt.
    QTest::mouseClick(child<QPushButton>(writing, u"again"_s), Qt::LeftButton);
    QVERIFY(pad->ink().isEmpty());
    QCOMPARE(feedback(), u"Write 明 in the square, stroke by stroke."_s);
}

void TestWritingWindow::aStrokeByMouseIsJudged()
{
    WritingWindow *writing = openFor(1); // 悪, whose first stroke goes right along the top
    QVERIFY(writing);
    // A size and an exposed window are needed so the pad has a square to map points into and
    // receives the mouse events.
    writing->resize(400, 800);
    QVERIFY(QTest::qWaitForWindowExposed(writing));
    auto *pad = child<WritingPad>(writing, u"pad"_s);
    const StrokeLine first = writingData().find(u"悪")->strokes[0];
    const QList<QPointF> points = inSquare(first);
    // Maps a fraction of the square to pad pixels: with the square at (20, 100) and a side of 360,
    // (0.5, 0.25) becomes (200, 190).
    const auto at = [pad](QPointF p) {
        const QRectF square = pad->square();
        return (square.topLeft() + p * square.width()).toPoint();
    };
    // The three points of inSquare become press, move and release, so the stroke goes through the
    // pad's own mouse handling.
    QTest::mousePress(pad, Qt::LeftButton, {}, at(points[0]));
    QTest::mouseMove(pad, at(points[1]));
    QTest::mouseRelease(pad, Qt::LeftButton, {}, at(points[2]));
    QCOMPARE(feedback(), u"Stroke 1 of 11: good."_s);
    QCOMPARE(pad->ink().size(), 1);
}

void TestWritingWindow::nextKanjiIsAnotherKanji()
{
    // Records 23 and 24 are both 歌.
    WritingWindow *writing = openFor(23);
    QVERIFY(writing);
    QCOMPARE(writing->kanji(), u"歌"_s);
    // The next kanji skips record 24, the same kanji again, and lands on 25.
    QTest::mouseClick(child<QPushButton>(writing, u"next"_s), Qt::LeftButton);
    QCOMPARE(writing->record(), 25);
    QCOMPARE(writing->kanji(), KanjiData()(25, KanjiColumn));
    // From record 320 the next kanji is expected to be record 1, the search wrapping back to the
    // start.
    writing->showRecord(320);
    writing->nextKanji();
    QCOMPARE(writing->record(), 1);
}

void TestWritingWindow::findsByDrawing()
{
    WritingWindow *writing = openFor(1);
    QVERIFY(writing);
    // In Find mode there is no next kanji to go to, so its button is hidden.
    writing->setMode(WritingWindow::Mode::Find);
    QVERIFY(child<QPushButton>(writing, u"next"_s)->isHidden());
    for (const StrokeLine &stroke : writingData().find(u"明")->strokes)
        writing->writeStroke(inSquare(stroke));
    // Five candidates, closest first.
    QCOMPARE(writing->candidates().size(), 5);
    QCOMPARE(writing->candidates().front(), u"明"_s);
    QVERIFY2(feedback().startsWith(u"Closest to your 8 strokes: 明, "_s), qPrintable(feedback()));
    auto *first = child<QPushButton>(writing, u"candidate1"_s);
    QCOMPARE(first->text(), u"明"_s);
    // The candidate button's accessible name adds the meaning to the kanji.
    QCOMPARE(first->accessibleName(), u"明, bright"_s);
    // Choosing a candidate shows that kanji in the dictionary window.
    QTest::mouseClick(first, Qt::LeftButton);
    auto *dictionary = static_cast<Form1 *>(m_window.get());
    QVERIFY(dictionary->isVisible());
    QCOMPARE(child<ui::ValueLabel>(dictionary, u"Label1"_s)->text(), u"明"_s);
    QCOMPARE(KanjiData()(dictionary->currentRecord(), KanjiColumn), u"明"_s);
    QTest::mouseClick(child<QPushButton>(writing, u"again"_s), Qt::LeftButton);
    // again also clears the candidates.
    QVERIFY(writing->candidates().isEmpty());
}

void TestWritingWindow::everyKanjiHasItsDiagram()
{
    // A writing window is opened first; then strokeOrderFaceDraws must hold for each of the 242
    // kanji.
    QVERIFY(openFor(1));
    QCOMPARE(writingData().entries().size(), 242);
    for (const KanjiWriting &entry : writingData().entries())
        QVERIFY2(strokeOrderFaceDraws(entry.kanji), qPrintable(entry.kanji));
}

void TestWritingWindow::speaksIndonesian()
{
    // The dictionary window is destroyed before the language changes, then started again so it
    // comes up in Indonesian.
    m_window.reset();
    guitest::useLanguage(u"id"_s);
    m_window.reset(startApplication());
    WritingWindow *writing = openFor(182);
    QVERIFY(writing);
    // Only inequality with the English texts is checked, so any translation passes.
    QVERIFY(writing->windowTitle() != u"Velmora University: Kanji Writing Practice"_s);
    QVERIFY(!feedback().startsWith(u"Write "_s));
    QVERIFY(child<QPushButton>(writing, u"again"_s)->text() != u"Again"_s);
}

// A full application, since these tests drive widgets.
QTEST_MAIN(TestWritingWindow)
#include "tst_writingwindow.moc"
