#pragma once

#include "system/ProgramEnd.h"

#include <QCoreApplication>
#include <QTest>

// A Qt Test main ended as the program ends (end_program): under Wine 8 a test that ran jobs can
// otherwise stay in its process's end for minutes after its last case. setup is one statement
// on `application` before the cases run.
#define KESTROW_TEST_MAIN_WITH(Application, setup, TestObject)                                                         \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        int status = 0;                                                                                                \
        {                                                                                                              \
            Application application(argc, argv);                                                                       \
            setup;                                                                                                     \
            TestObject test_object;                                                                                    \
            QTEST_SET_MAIN_SOURCE_PATH                                                                                 \
            status = QTest::qExec(&test_object, argc, argv);                                                           \
        }                                                                                                              \
        kestrow::end_program(status);                                                                                  \
    }

// QTEST_GUILESS_MAIN for a test that runs jobs.
#define KESTROW_TEST_MAIN(TestObject) KESTROW_TEST_MAIN_WITH(QCoreApplication, (void)application, TestObject)
