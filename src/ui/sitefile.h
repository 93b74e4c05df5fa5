/*
    SPDX-FileCopyrightText: 2026 The kanjiaid developers

    SPDX-License-Identifier: GPL-3.0-or-later
*/

#pragma once

#include <emscripten/fetch.h>

namespace kanjiaid::ui {

// In a browser: fetches a file of the site, which lies beside the page, into
// memory. One of the two is called once it has come or cannot come; it owns
// the fetch and closes it.
void fetchSiteFile(
    const char *name, void (*fetched)(emscripten_fetch_t *), void (*failed)(emscripten_fetch_t *));

} // namespace kanjiaid::ui
