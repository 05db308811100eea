#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The backup window: copies the database file into the backup folder of
// the settings.
class TfrmBackup : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmBackup(QWidget *parent = nullptr);
    ~TfrmBackup() override;

    void FormShow();
    void sbt_FazerBackupClick();
    void sbt_BackupSairClick();

    QLabel *lbl_LocalBackup;
    QLineEdit *edt_LocalBackup;
    QPushButton *sbt_FazerBackup;
    QPushButton *sbt_BackupSair;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_mostrada = false;
};

extern TfrmBackup *frmBackup;
