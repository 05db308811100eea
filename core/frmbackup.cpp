/*
 * A dialog that shows the settings' backup folder and runs Backup::Faz on it when asked, reporting
 * the outcome in a message box in the current language. The global frmBackup points at the live
 * instance. The first show fills the folder and the texts; leaving, by the button or by Escape
 * through reject, re-enables the main window's backup button and shows the main image again.
 */
#include "core/frmbackup.h"

#include "core/aplicatextos.h"
#include "core/backup.h"
#include "core/backuptexts.h"
#include "core/caixamensagem.h"
#include "core/dmprincipal.h"
#include "core/globals.h"
#include "core/janelaprincipal.h"
#include "core/parametros.h"
#include "core/tamanhojanela.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

TfrmBackup *frmBackup = nullptr;

TfrmBackup::TfrmBackup(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    frmBackup = this;
    setObjectName(QStringLiteral("frmBackup"));
    lbl_LocalBackup = new QLabel(this);
    lbl_LocalBackup->setObjectName(QStringLiteral("lbl_LocalBackup"));
    edt_LocalBackup = new QLineEdit(this);
    edt_LocalBackup->setObjectName(QStringLiteral("edt_LocalBackup"));
    edt_LocalBackup->setEnabled(false);
    sbt_FazerBackup = new QPushButton(this);
    sbt_FazerBackup->setObjectName(QStringLiteral("sbt_FazerBackup"));
    sbt_FazerBackup->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    sbt_FazerBackup->setAutoDefault(false);
    sbt_BackupSair = new QPushButton(this);
    sbt_BackupSair->setObjectName(QStringLiteral("sbt_BackupSair"));
    sbt_BackupSair->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    sbt_BackupSair->setAutoDefault(false);

    auto *g = new QGridLayout(this);
    g->addWidget(lbl_LocalBackup, 0, 0, 1, 3);
    g->addWidget(edt_LocalBackup, 1, 0, 1, 3);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(sbt_FazerBackup);
    botoes->addStretch();
    botoes->addWidget(sbt_BackupSair);
    g->addLayout(botoes, 2, 0, 1, 3);
    setMinimumWidth(560);

    connect(sbt_FazerBackup, &QPushButton::clicked, this, &TfrmBackup::sbt_FazerBackupClick);
    connect(sbt_BackupSair, &QPushButton::clicked, this, &TfrmBackup::sbt_BackupSairClick);
    // Portuguese texts first, so the dialog has captions before the first show applies the current
    // language.
    AplicaTextos(this, BackupTexts::Controles, QStringLiteral("P"));
}

TfrmBackup::~TfrmBackup()
{
    // The global is cleared only when it still points here, so a newer instance that registered
    // itself is not forgotten.
    if (frmBackup == this)
        frmBackup = nullptr;
}

void TfrmBackup::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FormShow runs on the first show only; later shows leave the fields as they are.
    if (!m_mostrada)
        FormShow();
}

void TfrmBackup::FormShow()
{
    m_mostrada = true;
    MostraImagemPrincipal(false);
    edt_LocalBackup->setText(Parametros().pastaBackup());
    // With no folder configured the backup button stays off.
    sbt_FazerBackup->setEnabled(!edt_LocalBackup->text().isEmpty());
    AplicaTextos(this, BackupTexts::Controles, IdiomaAtual);
    edt_LocalBackup->setToolTip(edt_LocalBackup->toolTip());
    FixaTamanhoJanela(this);
}

void TfrmBackup::sbt_FazerBackupClick()
{
    const auto mensagem = [](const TextoIdiomas &texto, const QString &sufixo = QString()) {
        // A text with no version in the current language shows no box at all.
        const QString t = texto.em(IdiomaAtual);
        if (!t.isNull())
            CaixaMensagem(TituloMensagem(IdiomaAtual), t + sufixo, TipoInformacao, 0, 0);
    };
    // The wait cursor covers the blocking call and is restored before any message box opens.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Backup::Resultado r = Backup::Faz(dmPrincipal, Parametros().pastaBackup());
    QApplication::restoreOverrideCursor();
    switch (r.situacao) {
    case Backup::Resultado::Feito:
        mensagem(BackupTexts::Sucesso);
        break;
    case Backup::Resultado::PastaInexistente:
        mensagem(BackupTexts::PastaInexistente);
        break;
    case Backup::Resultado::Recusado:
        mensagem(BackupTexts::Falhou, r.motivo);
        break;
    }
}

void TfrmBackup::sbt_BackupSairClick()
{
    HabilitaBotaoPrincipal(QStringLiteral("sbt_Backup"));
    MostraImagemPrincipal(true);
    done(QDialog::Accepted);
}

void TfrmBackup::reject()
{
    sbt_BackupSairClick();
}
