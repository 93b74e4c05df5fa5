/*
    SPDX-FileCopyrightText: 2026 The kanjiaid developers

    SPDX-License-Identifier: GPL-3.0-or-later
*/

#include "noisyhand.h"
#include "store/builtinrecords.h"
#include "writing/kanjifinder.h"
#include "writing/strokejudge.h"
#include "writing/writingdata.h"

#include <QFile>
#include <QLineF>
#include <QSet>
#include <QTest>

#include <array>
#include <cmath>

using namespace kanjiaid;
using namespace kanjiaid::test;
using namespace Qt::StringLiterals;

namespace {

// Number of simulated writers: noisyReplays and finderOnNoisyReplays run every kanji once per
// seed, 1 to Seeds, and noisyReplays divides its stroke total by it to report the strokes of one
// hand.
constexpr int Seeds = 4;

// The drawing area handed to every StrokeJudge in this file, a square at the origin whose side is
// the one NoisyHand draws in, so the hand's points and the judge's area agree.
const QRectF Area(0, 0, NoisyHand::AreaSide, NoisyHand::AreaSide);

// Two strokes on the reference square: a long stroke across the top, left to
// right, then one down the middle.
const QList<StrokeLine> Cross { { { 40, 60 }, { 215, 60 } }, { { 128, 30 }, { 128, 225 } } };

// A straight stroke as three points, start, midpoint and end: line((0, 0), (10, 20)) gives (0, 0),
// (5, 10), (10, 20).
QList<QPointF> line(QPointF from, QPointF to)
{
    return { from, (from + to) / 2, to };
}

// How far two strokes lie apart, as a fraction of the reference square: the larger of the
// start-to-start and end-to-end distances over ReferenceSide. For the two strokes of Cross the
// starts are about 93 apart and the ends about 186.5, so the result is 186.5 / ReferenceSide.
double farthestEnds(const StrokeLine &a, const StrokeLine &b)
{
    const auto distance
        = [](QPointF p, QPointF q) { return std::hypot(p.x() - q.x(), p.y() - q.y()); };
    return std::max(distance(a.start, b.start), distance(a.end, b.end)) / ReferenceSide;
}

// True when the strokes point less than a right angle apart, by the sign of the dot product of
// their start-to-end vectors; perpendicular or opposite strokes give false. The strokes of Cross
// give 175 × 0 + 0 × 195 = 0, so false.
bool sameWay(const StrokeLine &a, const StrokeLine &b)
{
    const QPointF u = a.end - a.start;
    const QPointF v = b.end - b.start;
    return u.x() * v.x() + u.y() * v.y() > 0;
}

} // namespace

class TestWritingCore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyRecordKanjiHasStrokesAsKanjidicCounts();
    void parseSkipsWhatIsNotAnEntry_data();
    void parseSkipsWhatIsNotAnEntry();
    void judge_data();
    void judge();
    void missesAndRestart();
    void describe_data();
    void describe();
    void noisyReplays();
    void finder();
    void finderOnNoisyReplays();

private:
    // Parsed once in initTestCase, which Qt Test runs before the other slots, and only read by
    // them.
    WritingData m_data;
};

// Zero skipped lines are required, so one malformed row in the bundled table fails here instead of
// quietly dropping a kanji from every later test.
void TestWritingCore::initTestCase()
{
    QFile file(u":/writing/writing.tsv"_s);
    QVERIFY(file.open(QIODevice::ReadOnly));
    m_data = WritingData::parse(file.readAll());
    QCOMPARE(m_data.skippedLines(), 0);
}

void TestWritingCore::everyRecordKanjiHasStrokesAsKanjidicCounts()
{
    QSet<QString> kanji;
    // The kanji is the second comma-separated field of each record; the set drops records that
    // share a kanji, so 242 counts distinct kanji, and each must have exactly one entry whose
    // stroke lines number its stroke count.
    for (const QStringView record : BuiltinRecords)
        kanji.insert(record.split(u',').at(1).toString());
    QCOMPARE(kanji.size(), 242);
    QCOMPARE(m_data.entries().size(), kanji.size());
    for (const QString &k : kanji) {
        const KanjiWriting *entry = m_data.find(k);
        QVERIFY2(entry != nullptr && entry->strokes.size() == entry->strokeCount, qPrintable(k));
    }
    // One entry checked field by field against its known values.
    const KanjiWriting *bright = m_data.find(u"明");
    QVERIFY(bright);
    QCOMPARE(bright->strokeCount, 8);
    QCOMPARE(bright->radical, 72);
    QCOMPARE(bright->radicalForm, u"日"_s);
    QCOMPARE(bright->grade, 2);
    QCOMPARE(bright->frequency, 67);
}

void TestWritingCore::parseSkipsWhatIsNotAnEntry_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("skipped");

    // Tab-separated fields, in the order the check of 明 above bears out: kanji, stroke count,
    // radical, radical form, grade, frequency, then the strokes, each four comma-separated
    // coordinates, with a space between strokes.
    const QByteArray good = "明\t2\t72\t日\t2\t67\t0,0,10,10 5,5,200,255"_ba;
    QTest::newRow("one entry") << good << 1 << 0;
    // Blank lines are passed over without counting as skipped.
    QTest::newRow("blank lines") << "\n\n"_ba + good + "\n"_ba << 1 << 0;
    // The repeated kanji keeps one entry and counts one skipped line.
    QTest::newRow("the same kanji twice") << good + "\n"_ba + good << 1 << 1;
    // Every row from here on counts one skipped line and yields no entry.
    QTest::newRow("a field short") << "明\t2\t72\t日\t2\t0,0,10,10"_ba << 0 << 1;
    QTest::newRow("two characters") << "明日\t1\t72\t日\t2\t67\t0,0,10,10"_ba << 0 << 1;
    // These rows declare one stroke and give one, so the stroke count never explains the refusal:
    // 256 is one past 255, which the good row shows is accepted.
    QTest::newRow("a point off the square") << "明\t1\t72\t日\t2\t67\t0,0,10,256"_ba << 0 << 1;
    QTest::newRow("a negative point") << "明\t1\t72\t日\t2\t67\t-1,0,10,10"_ba << 0 << 1;
    QTest::newRow("three coordinates") << "明\t1\t72\t日\t2\t67\t0,0,10"_ba << 0 << 1;
    // An empty strokes field is refused, not read as a kanji of no strokes.
    QTest::newRow("no strokes") << "明\t1\t72\t日\t2\t67\t"_ba << 0 << 1;
    QTest::newRow("radical 215") << "明\t1\t215\t日\t2\t67\t0,0,10,10"_ba << 0 << 1;
    QTest::newRow("not a number") << "明\t1\t72\t日\tx\t67\t0,0,10,10"_ba << 0 << 1;
    QTest::newRow("not UTF-8") << "\xff\t1\t72\t日\t2\t67\t0,0,10,10"_ba << 0 << 1;
}

void TestWritingCore::parseSkipsWhatIsNotAnEntry()
{
    QFETCH(QByteArray, text);
    QFETCH(int, entries);
    QFETCH(int, skipped);
    const WritingData data = WritingData::parse(text);
    QCOMPARE(data.entries().size(), entries);
    QCOMPARE(data.skippedLines(), skipped);
}

// The cross written in an area of 300 pixels, as the reference square
// placed at (50, 20) with a side of 200 pixels: every position below is on
// that drawing.
void TestWritingCore::judge_data()
{
    QTest::addColumn<QList<QList<QPointF>>>("strokes");
    QTest::addColumn<QList<StrokeVerdict>>("verdicts");

    // Maps a point of the 0 to 255 reference square to the drawing: at(40, 60) is (50 + 40 × 200 /
    // 255, 20 + 60 × 200 / 255), about (81.4, 67.1), and at(255, 255) is (250, 220).
    const auto at
        = [](double x, double y) { return QPointF(50 + x * 200 / 255, 20 + y * 200 / 255); };
    const QList<QPointF> top = line(at(40, 60), at(215, 60));
    const QList<QPointF> down = line(at(128, 30), at(128, 225));
    using V = StrokeVerdict;
    using Strokes = QList<QList<QPointF>>;
    using Verdicts = QList<StrokeVerdict>;

    QTest::newRow("both, in order")
        << Strokes { top, down } << Verdicts { V::Accepted, V::Accepted };
    QTest::newRow("first reversed")
        << Strokes { line(at(215, 60), at(40, 60)) } << Verdicts { V::Reversed };
    QTest::newRow("second reversed") << Strokes { top, line(at(128, 225), at(128, 30)) }
                                     << Verdicts { V::Accepted, V::Reversed };
    QTest::newRow("second first") << Strokes { down } << Verdicts { V::LaterStroke };
    // The next three rows use raw pixels, not at(): a first stroke is expected to be accepted
    // wherever it lies, and refused only where no room is left below it (y 280) or where it is too
    // short for a kanji's stroke (10 pixels).
    QTest::newRow("top stroke anywhere and small")
        << Strokes { line({ 20, 40 }, { 120, 40 }) } << Verdicts { V::Accepted };
    QTest::newRow("top stroke leaving no room below it")
        << Strokes { line({ 20, 280 }, { 120, 280 }) } << Verdicts { V::WrongStart };
    QTest::newRow("top stroke too small for a kanji")
        << Strokes { line({ 10, 250 }, { 20, 250 }) } << Verdicts { V::WrongEnd };
    // Ending at y -60 sends the stroke up and out of the square, and the verdict expected falls on
    // its end.
    QTest::newRow("top stroke steeply up")
        << Strokes { line(at(40, 60), at(215, -60)) } << Verdicts { V::WrongEnd };
    // Both rows keep the first stroke as written, so only the second one's start (110 instead of
    // 30) or end (140 instead of 225) is at fault.
    QTest::newRow("down stroke starting low") << Strokes { top, line(at(128, 110), at(128, 225)) }
                                              << Verdicts { V::Accepted, V::WrongStart };
    QTest::newRow("down stroke ending short") << Strokes { top, line(at(128, 30), at(128, 140)) }
                                              << Verdicts { V::Accepted, V::WrongEnd };
    // Start and end off by up to six reference units, within what the judge is expected to
    // forgive.
    QTest::newRow("down stroke a few pixels off") << Strokes { top,
        line(at(134, 36), at(124, 218)) } << Verdicts { V::Accepted, V::Accepted };
    QTest::newRow("a third stroke")
        << Strokes { top, down, down } << Verdicts { V::Accepted, V::Accepted, V::LaterStroke };
    // A single point has no length and is expected to fail on its end; an empty stroke is expected
    // to fail already on its start.
    QTest::newRow("a tap") << Strokes { { at(40, 60) } } << Verdicts { V::WrongEnd };
    QTest::newRow("nothing") << Strokes { {} } << Verdicts { V::WrongStart };
}

// A new judge per row, fed the strokes in order so each verdict depends on those accepted before
// it; the whole list is compared, so an extra or a missing verdict fails too.
void TestWritingCore::judge()
{
    QFETCH(QList<QList<QPointF>>, strokes);
    QFETCH(QList<StrokeVerdict>, verdicts);
    StrokeJudge judge(Cross, Area);
    QList<StrokeVerdict> given;
    for (const QList<QPointF> &stroke : strokes)
        given.append(judge.judge(stroke));
    QCOMPARE(given, verdicts);
}

void TestWritingCore::missesAndRestart()
{
    const KanjiWriting *bright = m_data.find(u"明");
    QVERIFY(bright);
    StrokeJudge judge(bright->strokes, Area);
    // Seed 1 makes the hand's placement and noise repeatable; placeKanji is called before any
    // stroke, as everywhere in this file.
    NoisyHand hand(1);
    hand.placeKanji();
    QVERIFY(!judge.isComplete());
    QCOMPARE(judge.judge(hand.writeCarefully(bright->strokes[0])), StrokeVerdict::Accepted);
    // The fifth stroke (the moon's left side) in place of the second.
    QCOMPARE(judge.judge(hand.writeCarefully(bright->strokes[4])), StrokeVerdict::LaterStroke);
    // Two exact points from the second stroke's end to its start, so direction is the only fault.
    const QList<QPointF> reversed { hand.placed(bright->strokes[1].end),
        hand.placed(bright->strokes[1].start) };
    QCOMPARE(judge.judge(reversed), StrokeVerdict::Reversed);
    // Both refused attempts count against the second stroke, the one still expected.
    QCOMPARE(judge.missesOnNextStroke(), 2);
    // The hint shows where the second stroke lies on this drawing.
    const StrokeLine hint = judge.expectedStroke();
    QVERIFY(QLineF(hint.start, hand.placed(bright->strokes[1].start)).length() < 15);
    QVERIFY(QLineF(hint.end, hand.placed(bright->strokes[1].end)).length() < 15);
    // From the second stroke on, since the first was accepted above.
    for (int i = 1; i < bright->strokes.size(); ++i)
        QCOMPARE(judge.judge(hand.writeCarefully(bright->strokes[i])), StrokeVerdict::Accepted);
    QVERIFY(judge.isComplete());
    QCOMPARE(judge.nextStroke(), 8);
    // The two misses stay counted once the kanji is complete, while the per-stroke count is back
    // to 0; restart clears both the position and the mistakes.
    QCOMPARE(judge.mistakes(), 2);
    QCOMPARE(judge.missesOnNextStroke(), 0);
    judge.restart();
    QCOMPARE(judge.nextStroke(), 0);
    QCOMPARE(judge.mistakes(), 0);
}

void TestWritingCore::describe_data()
{
    QTest::addColumn<StrokeLine>("stroke");
    QTest::addColumn<Region>("region");
    QTest::addColumn<Heading>("heading");

    // Reference coordinates with y growing downward: the region comes from where the stroke starts
    // and the heading from end minus start, so (200, 40) to (60, 200) moves by (-140, +160), down
    // and left, while (128, 240) to (133, 245) moves only (5, 5) and counts as a dot.
    QTest::newRow("down from the top left")
        << StrokeLine { { 40, 40 }, { 40, 200 } } << Region::TopLeft << Heading::Down;
    QTest::newRow("right across the middle")
        << StrokeLine { { 100, 128 }, { 240, 128 } } << Region::Centre << Heading::Right;
    QTest::newRow("down and left from the top right")
        << StrokeLine { { 200, 40 }, { 60, 200 } } << Region::TopRight << Heading::DownLeft;
    QTest::newRow("up and right from the bottom left")
        << StrokeLine { { 20, 240 }, { 100, 160 } } << Region::BottomLeft << Heading::UpRight;
    QTest::newRow("a dot at the bottom")
        << StrokeLine { { 128, 240 }, { 133, 245 } } << Region::Bottom << Heading::Dot;
    QTest::newRow("left along the right edge")
        << StrokeLine { { 255, 128 }, { 200, 128 } } << Region::Right << Heading::Left;
}

void TestWritingCore::describe()
{
    QFETCH(StrokeLine, stroke);
    QFETCH(Region, region);
    QFETCH(Heading, heading);
    // describeStroke takes no area: it works on reference coordinates alone.
    const StrokeDescription description = describeStroke(stroke);
    QCOMPARE(description.start, region);
    QCOMPARE(description.heading, heading);
}

// Every kanji, written by several hands: how often the judge accepts a fair
// stroke and refuses a wrong one.
void TestWritingCore::noisyReplays()
{
    int strokes = 0;
    int accepted = 0;
    // Each stroke is also tried backwards, and every such try must be refused (reversedRefused
    // must equal strokes).
    int reversedRefused = 0;
    // The next stroke in place of this one, by how far the two differ: more
    // than the tolerance, more than twice, and as the first stroke, which has
    // nothing to be placed by.
    std::array<int, 3> swaps {};
    std::array<int, 3> swapsRefused {};
    int scribbles = 0;
    int scribblesRefused = 0;
    for (quint32 seed = 1; seed <= Seeds; ++seed) {
        NoisyHand hand(seed);
        for (const KanjiWriting &entry : m_data.entries()) {
            hand.placeKanji();
            StrokeJudge judge(entry.strokes, Area);
            for (int k = 0; k < entry.strokes.size(); ++k) {
                const StrokeLine &stroke = entry.strokes[k];
                QList<QPointF> backwards = hand.write(stroke);
                std::reverse(backwards.begin(), backwards.end());
                // Probes go through assess, the real stroke through judge: the test depends on
                // assess leaving the judge at stroke k, since the stroke written next must still
                // be accepted there.
                reversedRefused += judge.assess(backwards) != StrokeVerdict::Accepted;
                if (k + 1 < entry.strokes.size()) {
                    const StrokeLine &next = entry.strokes[k + 1];
                    const double apart = farthestEnds(stroke, next);
                    // Band 2 for every swap at the first stroke; otherwise band 1 when the strokes
                    // lie more than twice the tolerance apart or point differently, and band 0
                    // when they point the same way between one and two tolerances apart.
                    const int band = k == 0                                                    ? 2
                        : (apart > 2 * StrokeJudge::StrokeTolerance || !sameWay(stroke, next)) ? 1
                                                                                               : 0;
                    // Swaps of strokes closer than the tolerance that point the same way are left
                    // out of every band.
                    if (apart > StrokeJudge::StrokeTolerance || !sameWay(stroke, next)) {
                        ++swaps[band];
                        swapsRefused[band]
                            += judge.assess(hand.write(next)) != StrokeVerdict::Accepted;
                    }
                }
                ++scribbles;
                scribblesRefused += judge.assess(hand.scribble()) != StrokeVerdict::Accepted;
                ++strokes;
                // The real stroke, written with noise; if it is refused, a careful rewrite must be
                // accepted so the next stroke is judged in turn and the kanji completes.
                if (judge.judge(hand.write(stroke)) == StrokeVerdict::Accepted)
                    ++accepted;
                else // written again, with care, so that the kanji goes on
                    QCOMPARE(judge.judge(hand.writeCarefully(stroke)), StrokeVerdict::Accepted);
            }
            QVERIFY(judge.isComplete());
        }
    }
    const auto percent = [](int part, int whole) { return 100.0 * part / whole; };
    // strokes / Seeds gives the strokes of one pass through every kanji, since each hand writes
    // them all.
    qInfo("%d strokes of %lld kanji, %d hands: fair strokes accepted %.2f %%, reversed refused"
          " %.2f %%, scribbles refused %.2f %%; the next stroke in place of this one refused, where"
          " they differ by more than the tolerance %.2f %% of %d, by more than twice %.2f %% of %d,"
          " as the first stroke %.2f %% of %d",
        strokes / Seeds, static_cast<long long>(m_data.entries().size()), Seeds,
        percent(accepted, strokes), percent(reversedRefused, strokes),
        percent(scribblesRefused, scribbles), percent(swapsRefused[0], swaps[0]), swaps[0],
        percent(swapsRefused[1], swaps[1]), swaps[1], percent(swapsRefused[2], swaps[2]), swaps[2]);
    // Fair strokes at least 99 % accepted, every reversed stroke and band-1 swap refused, band-0
    // swaps at least 85 % and scribbles 99 % refused; first-stroke swaps are only reported.
    QVERIFY(percent(accepted, strokes) >= 99);
    QCOMPARE(reversedRefused, strokes);
    QCOMPARE(swapsRefused[1], swaps[1]);
    QVERIFY(percent(swapsRefused[0], swaps[0]) >= 85);
    QVERIFY(percent(scribblesRefused, scribbles) >= 99);
}

void TestWritingCore::finder()
{
    const KanjiWriting *bright = m_data.find(u"明");
    QVERIFY(bright);
    // An empty drawing and a limit of 0 both give no result.
    QVERIFY(findKanji(m_data.entries(), {}, 5).isEmpty());
    QVERIFY(findKanji(m_data.entries(), bright->strokes, 0).isEmpty());
    const QList<FoundKanji> found = findKanji(m_data.entries(), bright->strokes, 5);
    QCOMPARE(found.size(), 5);
    QCOMPARE(found.front().entry->kanji, u"明"_s);
    // The exact strokes of 明 must come first at distance 0.0, the rest following in non-decreasing
    // distance.
    QCOMPARE(found.front().distance, 0.0);
    for (qsizetype i = 1; i < found.size(); ++i)
        QVERIFY(found[i - 1].distance <= found[i].distance);
    // Its first four strokes are a whole kanji of their own.
    const QList<FoundKanji> sun = findKanji(m_data.entries(), bright->strokes.first(4), 1);
    QCOMPARE(sun.front().entry->kanji, u"日"_s);
}

void TestWritingCore::finderOnNoisyReplays()
{
    int first = 0;
    int amongFive = 0;
    int drawings = 0;
    for (quint32 seed = 1; seed <= Seeds; ++seed) {
        // Seeds offset by 100 so these hands differ from those in noisyReplays.
        NoisyHand hand(seed + 100);
        for (const KanjiWriting &entry : m_data.entries()) {
            hand.placeKanji();
            QList<StrokeLine> drawn;
            for (const StrokeLine &stroke : entry.strokes) {
                const QList<QPointF> points = hand.write(stroke);
                // Only the first and last noisy points of each stroke are kept, as a straight
                // StrokeLine, which is what findKanji takes.
                drawn.append({ points.front(), points.back() });
            }
            const QList<FoundKanji> found = findKanji(m_data.entries(), drawn, 5);
            ++drawings;
            // Compared by address in m_data, not by kanji text, so the entry itself must be found.
            first += found.front().entry == &entry;
            amongFive += std::any_of(
                found.begin(), found.end(), [&](const FoundKanji &f) { return f.entry == &entry; });
        }
    }
    const double firstRate = 100.0 * first / drawings;
    const double fiveRate = 100.0 * amongFive / drawings;
    qInfo("%d drawings: the kanji drawn found first %.2f %%, among the five %.2f %%", drawings,
        firstRate, fiveRate);
    // The drawn kanji must come first in at least 90 % of drawings and among the five in at least
    // 98 %.
    QVERIFY(firstRate >= 90);
    QVERIFY(fiveRate >= 98);
}

// A QCoreApplication is enough: nothing here needs widgets.
QTEST_GUILESS_MAIN(TestWritingCore)
#include "tst_writingcore.moc"
