#pragma once

#include "system/ProgramEnd.h"

#include <QCoreApplication>
#include <QTest>

// QTEST_GUILESS_MAIN for a test that runs jobs, ended as the program ends (end_program): under
// Wine 8 such a test can otherwise stay in its process's end for minutes after its last case.
#define KESTROW_TEST_MAIN(TestObject)                                                                                  \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        int status = 0;                                                                                                \
        {                                                                                                              \
            QCoreApplication application(argc, argv);                                                                  \
            TestObject test_object;                                                                                    \
            QTEST_SET_MAIN_SOURCE_PATH                                                                                 \
            status = QTest::qExec(&test_object, argc, argv);                                                           \
        }                                                                                                              \
        kestrow::end_program(status);                                                                                  \
    }
