#pragma once

#include <QTest>

// The value of a column of the current data row, as an expression (QFETCH declares a variable).
#define DATA(Type, name) (*static_cast<Type *>(QTest::qData(#name, ::qMetaTypeId<Type>())))
