#pragma once

#include <QDialog>

class QLabel;
struct ProgramDescription;

/** The about box: a picture with the version and the maker's web address. */
class TfrmAbout final : public QDialog
{
    Q_OBJECT

public:
    TfrmAbout(const ProgramDescription &program, QWidget *parent);

    QLabel *Image1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setLinkHighlighted(bool highlighted);

    QString m_homePage;
};
