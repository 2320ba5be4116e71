/*
 * Checks only that velxmlguard_p.h compiles when included first; its one slot is empty.
 */
#include "velxmlguard_p.h"
#include <QTest>
class tst_VelXmlGuard : public QObject { Q_OBJECT private Q_SLOTS: void x() {} };
QTEST_GUILESS_MAIN(tst_VelXmlGuard)
#include "tst_velxmlguard.moc"
