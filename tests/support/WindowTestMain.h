#pragma once

#include "support/TestMain.h"

#include <QApplication>

// QTEST_MAIN for a window test, ended as the program ends, so that a test whose window ran a job
// ends on every system the program ends on.
#define KESTROW_WINDOW_TEST_MAIN(TestObject)                                                                           \
    KESTROW_TEST_MAIN_WITH(QApplication, application.setAttribute(Qt::AA_Use96Dpi, true), TestObject)
