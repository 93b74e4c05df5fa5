/*
    SPDX-FileCopyrightText: 2026 The kanjiaid developers

    SPDX-License-Identifier: GPL-3.0-or-later
*/

#include "app/translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace kanjiaid {

void installTranslation(const QLocale &locale)
{
    QCoreApplication *const app = QCoreApplication::instance();
    const QString name = QStringLiteral("kanjiaid catalogue");
    // A translator leaves the application's list when it is destroyed.
    delete app->findChild<QTranslator *>(name, Qt::FindDirectChildrenOnly);

    // Qt tries the locale's interface languages in order. English has a
    // catalogue too, so that a language listed after it is never chosen; it
    // holds only the English plural forms of the texts that count things. A
    // locale with no language that has one (C, POSIX, any other) gets
    // English's, so that a count never reads "stroke(s)".
    auto translator = std::make_unique<QTranslator>();
    const QString directory = QStringLiteral(":/i18n");
    if (!translator->load(locale, QStringLiteral("kanjiaid"), QStringLiteral("_"), directory)
        && !translator->load(QStringLiteral("kanjiaid_en"), directory))
        return;
    translator->setObjectName(name);
    QCoreApplication::installTranslator(translator.get());
    translator.release()->setParent(app);
}

} // namespace kanjiaid
