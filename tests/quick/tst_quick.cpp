/*
 * Runs the QML cases under Qt Quick Test.
 */
#include "quickfixture.h"

#include <QtQuickTest>

// Expands to main(), so define no other.
QUICK_TEST_MAIN_WITH_SETUP(tst_quick, QuickTestSetup)
