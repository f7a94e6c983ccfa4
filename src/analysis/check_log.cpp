// The check log's entry point for the circuit analysis.
#include "analysis/check_log.h"

void logg_add(qint32 code, qint32 page, qint32 x, qint32 y, const QString& insert1, const QString& insert2)
{
    // Not built yet: the check log with its log window; findings are dropped.
    (void)code;
    (void)page;
    (void)x;
    (void)y;
    (void)insert1;
    (void)insert2;
}
