// The check log as the circuit analysis writes to it: one finding per call, with the page it
// was found on, its point and up to two inserts.
#pragma once

#include <QString>
#include <QtGlobal>

void logg_add(qint32 code, qint32 page, qint32 x, qint32 y, const QString& insert1 = QString(),
    const QString& insert2 = QString());
