/*
    SPDX-FileCopyrightText: 2026 The kanjiaid developers

    SPDX-License-Identifier: GPL-3.0-or-later
*/

#include "writing/writingresources.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPointer>
#include <QResource>

#include <algorithm>
#include <utility>

#ifdef Q_OS_WASM
#include "ui/sitefile.h"

#include <QByteArray>
#include <QList>
#endif

namespace kanjiaid {

namespace {

const QString StrokeOrderFamily = QStringLiteral("KanjiStrokeOrders");

WritingData &data()
{
    static WritingData loaded;
    return loaded;
}

// Reads what the resources hold: the data, and the face where the program
// carries it. True when the data is there.
bool readResources()
{
    QFile file(QStringLiteral(":/writing/writing.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    data() = WritingData::parse(file.readAll());
    const QString face = QStringLiteral(":/writing/kanjistrokeorders.ttf");
    if (QFile::exists(face))
        QFontDatabase::addApplicationFont(face);
    return !data().entries().isEmpty();
}

#ifdef Q_OS_WASM
// Beside the page, in the site's files the service worker keeps.
constexpr char ResourceFile[] = "kanjiaid-writing.rcc";

enum class State { NotAsked, Fetching, Loaded, Failed };
State state = State::NotAsked;

struct Waiting
{
    QPointer<QObject> context;
    std::function<void(bool)> done;
};

QList<Waiting> &waiting()
{
    static QList<Waiting> list;
    return list;
}

void finish(bool loaded)
{
    state = loaded ? State::Loaded : State::Failed;
    const QList<Waiting> called = std::exchange(waiting(), {});
    for (const Waiting &w : called) {
        if (w.context)
            w.done(loaded);
    }
}

void fetched(emscripten_fetch_t *fetch)
{
    // The resource is read in place, so its bytes stay for the whole run.
    static QByteArray bytes;
    bytes = QByteArray(fetch->data, static_cast<qsizetype>(fetch->numBytes));
    emscripten_fetch_close(fetch);
    const bool registered
        = QResource::registerResource(reinterpret_cast<const uchar *>(bytes.constData()));
    if (!registered)
        qWarning("kanjiaid: %s is no resource file", ResourceFile);
    finish(registered && readResources());
}

void notFetched(emscripten_fetch_t *fetch)
{
    qWarning("kanjiaid: %s was not fetched (HTTP %d)", ResourceFile, fetch->status);
    emscripten_fetch_close(fetch);
    finish(false);
}
#endif

} // namespace

void loadWritingResources(QObject *context, std::function<void(bool)> done)
{
#ifdef Q_OS_WASM
    switch (state) {
    case State::Loaded:
        done(true);
        return;
    case State::Failed:
        // A failed fetch is tried again: the connection may be back.
    case State::NotAsked: {
        state = State::Fetching;
        waiting().append({ context, std::move(done) });
        ui::fetchSiteFile(ResourceFile, fetched, notFetched);
        return;
    }
    case State::Fetching:
        waiting().append({ context, std::move(done) });
        return;
    }
#else
    Q_UNUSED(context)
    static const bool loaded = readResources();
    done(loaded);
#endif
}

const WritingData &writingData()
{
    return data();
}

QFont strokeOrderFont(int pixelSize)
{
    QFont font(StrokeOrderFamily);
    font.setPixelSize(std::max(1, pixelSize));
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

bool strokeOrderFaceDraws(QStringView kanji)
{
    // Without font merging, the metrics are the face's own alone.
    const QFont face = strokeOrderFont(64);
    return QFontInfo(face).family() == StrokeOrderFamily && kanji.size() == 1
        && QFontMetrics(face).inFont(kanji.front());
}

} // namespace kanjiaid
