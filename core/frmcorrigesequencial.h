/*
 * Declares the correction dialog with its widgets and BaseSequencial public, so other code can
 * read and drive them, together with the global pointer to the live instance.
 */
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The renumbering tool "Corrige ": Portuguese whatever the language.
class TfrmCorrigeSequencial : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmCorrigeSequencial(QWidget *parent = nullptr);
    ~TfrmCorrigeSequencial() override;

    void FormShow();
    void PesquisaSequencial();
    void sbt_CorrigeSequencialClick();
    void sbt_CorrigeSequencialSairClick();

    // The last sequential known to the dialog: set by the search, 0 when the search fails, and the
    // run's value after a correction.
    qint64 BaseSequencial = 0;

    QLabel *lbl_SequencialApoio;
    QLineEdit *edt_SequencialApoio;
    QPushButton *sbt_CorrigeSequencial;
    QPushButton *sbt_CorrigeSequencialSair;
    QProgressBar *gg_CorrigeSequencial;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // Set once FormShow has run, so later shows keep the field's value.
    bool m_mostrada = false;
};

extern TfrmCorrigeSequencial *frmCorrigeSequencial;
