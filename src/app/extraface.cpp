/*
    SPDX-FileCopyrightText: 2026 The kanjiaid developers

    SPDX-License-Identifier: GPL-3.0-or-later
*/

#include "app/extraface.h"

#include "ui/fonts.h"
#include "ui/sitefile.h"

#include <QByteArray>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <emscripten/fetch.h>
#include <emscripten/html5.h>

namespace {

// Beside the page, in the site's files the service worker keeps.
constexpr char FaceFile[] = "kanjiaid-gothic-extra.ttf";

void faceFetched(emscripten_fetch_t *fetch)
{
    const QByteArray face(fetch->data, static_cast<qsizetype>(fetch->numBytes));
    emscripten_fetch_close(fetch);
    if (!kanjiaid::ui::addLateFont(face))
        qWarning("kanjiaid: %s holds no face", FaceFile);
}

void faceNotFetched(emscripten_fetch_t *fetch)
{
    qWarning("kanjiaid: %s was not fetched (HTTP %d)", FaceFile, fetch->status);
    emscripten_fetch_close(fetch);
}

EM_BOOL fetchFace(double /*time*/, void * /*data*/)
{
    kanjiaid::ui::fetchSiteFile(FaceFile, faceFetched, faceNotFetched);
    return EM_FALSE;
}

// A window paints in the browser's frame callback and is shown as that frame
// ends: the next frame's callback comes after the first window is on the screen.
class FirstPaint : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            emscripten_request_animation_frame(fetchFace, nullptr);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void fetchExtraFaceOnceShown(QWidget *window)
{
    window->installEventFilter(new FirstPaint(window));
}
