// The Luxembourgish n-rule of the words room (words/n_rule.h) on QStrings.
#pragma once

#include <QString>
#include <QStringView>

// words::KeepsFinalN and words::ApplyNRule.
bool KeepsFinalN(QStringView next);
QString ApplyNRule(const QString& text);
