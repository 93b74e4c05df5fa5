/*
    SPDX-FileCopyrightText: 2026 The kanjiaid developers

    SPDX-License-Identifier: GPL-3.0-or-later
*/

#include "ui/sitefile.h"

#include <algorithm>

namespace kanjiaid::ui {

void fetchSiteFile(
    const char *name, void (*fetched)(emscripten_fetch_t *), void (*failed)(emscripten_fetch_t *))
{
    emscripten_fetch_attr_t request;
    // Fills every field with its default first, so the assignments below change only the fields
    // that matter here.
    emscripten_fetch_attr_init(&request);
    // Copying the literal copies its terminating null too, so the method field holds a complete
    // string.
    std::ranges::copy("GET", request.requestMethod);
    request.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    request.onsuccess = fetched;
    request.onerror = failed;
    emscripten_fetch(&request, name);
}

} // namespace kanjiaid::ui
