#pragma once

#include "system/ProgramEnd.h"

#include <QApplication>
#include <QTest>

// QTEST_MAIN for a window test, ended as the program ends (end_program), so that a test whose
// window ran a job ends on every system the program ends on.
#define KESTROW_WINDOW_TEST_MAIN(TestObject)                                                                           \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        int status = 0;                                                                                                \
        {                                                                                                              \
            QApplication application(argc, argv);                                                                      \
            application.setAttribute(Qt::AA_Use96Dpi, true);                                                           \
            TestObject test_object;                                                                                    \
            QTEST_SET_MAIN_SOURCE_PATH                                                                                 \
            status = QTest::qExec(&test_object, argc, argv);                                                           \
        }                                                                                                              \
        kestrow::end_program(status);                                                                                  \
    }
