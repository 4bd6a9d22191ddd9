// Precompiled for every test of the pendant.

#include <QSignalSpy>
#include <QTest>

#include "cmake/pendant_pch.h"
#include "cmake/test_pch.h"
