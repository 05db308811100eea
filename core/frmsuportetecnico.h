#pragma once

#include "core/suportetecnico.h"

#include <QDialog>

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTextEdit;

// The window "Mensagens do Usuário": a message of one of five kinds sent by
// e-mail to the maker's mailbox for that kind.
class TfrmSuporteTecnico : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmSuporteTecnico(QWidget *parent = nullptr);
    ~TfrmSuporteTecnico() override;

    // The plain dialog of a sending that failed once connected; tests
    // record it.
    static void DefineDialogoFalha(std::function<void(const QString &texto)> mostra);

    void FormShow();
    void sbt_SolicitacaoSuporteTecnicoClick();
    void sbt_LimpaMensagemClick();
    void sbt_SuporteTecnicolSairClick();
    void TipoClick(SuporteTecnico::Tipo tipo);

    // The message fields of the last sending (the data module's
    // RemetenteEmail, NomeRemetenteEmail, DestinatarioEmail, AssuntoEmail).
    MensagemEmail Mensagem;

    QLabel *lbl_TextoExplicativoSuporteTecnico;
    QGroupBox *gb_OpcoesComunicacao;
    QRadioButton *rb_SuporteTecnico;
    QRadioButton *rb_Criticas;
    QRadioButton *rb_Sugestoes;
    QRadioButton *rb_Opinioes;
    QRadioButton *rb_Contato;
    QLabel *lbl_OuUtilize;
    QLabel *lbl_EnviaMensagemEmail;
    QTextEdit *re_MensagemSuporteTecnico;
    QPushButton *sbt_SolicitacaoSuporteTecnico;
    QPushButton *sbt_LimpaMensagem;
    QPushButton *sbt_SuporteTecnicolSair;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    SuporteTecnico::Tipo tipoEscolhido() const;
    bool m_mostrada = false;
};

extern TfrmSuporteTecnico *frmSuporteTecnico;
