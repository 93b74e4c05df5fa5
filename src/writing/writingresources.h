/*
    SPDX-FileCopyrightText: 2026 The kanjiaid developers

    SPDX-License-Identifier: GPL-3.0-or-later
*/

#pragma once

#include "writing/writingdata.h"

#include <QFont>
#include <QStringView>

#include <functional>

class QObject;

namespace kanjiaid {

// What the writing window needs besides its code: the stroke data and the
// stroke-order face. They cost nothing until the window first opens: built
// into the program, they are read then; in a browser they are a file of the
// site, fetched then. On a Debian desktop the face is Debian's own.
//
// Calls DONE once, with whether they are there; at once where they are built
// in, later in a browser, and never after CONTEXT is destroyed.
void loadWritingResources(QObject *context, std::function<void(bool)> done);

// The kanji the window teaches; empty until loaded.
[[nodiscard]] const WritingData &writingData();

// The face that draws each kanji with its strokes numbered, at a pixel size.
[[nodiscard]] QFont strokeOrderFont(int pixelSize);

// Whether the stroke-order face draws the kanji.
[[nodiscard]] bool strokeOrderFaceDraws(QStringView kanji);

} // namespace kanjiaid
