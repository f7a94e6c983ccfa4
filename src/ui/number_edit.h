// A numeric edit that shows its value with fewer decimals than it keeps: the project's decimals
// change what a length edit shows, never the length read back from it.
#pragma once

#include <QDoubleSpinBox>

class NumberEdit : public QDoubleSpinBox
{
public:
    explicit NumberEdit(QWidget* parent = nullptr);

    // The decimals shown; the value keeps `decimals()`. A value other than 0 that would show
    // as 0 is shown with the decimals it needs. Below 0 (the start) shows `decimals()`.
    void setShownDecimals(int digits);
    int shownDecimals() const;

    QString textFromValue(double value) const override;
    // The text the edit shows for its value gives that value back unrounded, so an edit the
    // user did not change (or typed back to what it showed) keeps the value it was given.
    double valueFromText(const QString& text) const override;
    // "," and "." both serve as the decimal separator, whatever the desktop's: a lone one is
    // never read as a digit group (a comma typed where the separator is a point would otherwise
    // make 50,5 read as 505). The digit groups of the edit's locale are read: "1 245,50" under
    // Swedish, "1,245.50" under English.
    QValidator::State validate(QString& text, int& pos) const override;

private:
    int m_shown = -1;
};
