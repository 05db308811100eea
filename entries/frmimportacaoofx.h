#pragma once

#include "core/idioma.h"

#include <QDialog>
#include <QString>

namespace ImportacaoOFX {
enum class SituacaoConta;
}

class ClientDataSet;
class ModeloImportacaoOFX;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

// The bank reconciliation: a statement in OFX form is read into the scratch
// list, the user marks the transactions that become entries of one account,
// and the reconciliation writes each marked one as a posted entry.
class TfrmImportacaoOFX : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmImportacaoOFX(QWidget *parent = nullptr);
    ~TfrmImportacaoOFX() override;

    // Ready: account and file inputs on, the list and its buttons off.
    // Importing: the inputs off, mark-all on. Listed: the list, the notices,
    // the reconciliation and cancel on.
    enum class Estado { Pronto, Importando, Listado };
    Estado estado() const { return m_estado; }

    // --- components -----------------------------------------------------------
    QWidget *dbn_ImportaOFX;
    QToolButton *dbn_Primeiro;
    QToolButton *dbn_Anterior;
    QToolButton *dbn_Proximo;
    QToolButton *dbn_Ultimo;
    QToolButton *sbt_ImportacaoOFXSair;
    QGroupBox *gb_ContaCodigo;
    QLineEdit *edt_ContaCodigo;
    QToolButton *sbt_ContaPesquisa;
    QLabel *lbl_ContaNome;
    QToolButton *sbt_MovimentoContaPesquisa;
    QGroupBox *gb_SelecaoArquivo;
    QLineEdit *edt_ArquivoOFX;
    QToolButton *sbt_EscolheArquivoOFX;
    QPushButton *btn_ImportaArquivoOFX;
    QLabel *lbl_Aviso1;
    QLabel *lbl_Aviso2;
    QPushButton *btn_MarcaDesmarca;
    QTableView *dbg_ImportacaoOFX;
    ModeloImportacaoOFX *ds_ImportacaoOFX;
    QPushButton *btn_Conciliacao;
    QPushButton *btn_Cancelar;
    QFileDialog *OpdOFX;

    ClientDataSet *lista() const { return m_lista; }

    // --- handlers ---------------------------------------------------------------
    void FormShow();
    void sbt_ContaPesquisaClick();
    void sbt_MovimentoContaPesquisaClick();
    void sbt_EscolheArquivoOFXClick();
    void btn_ImportaArquivoOFXClick();
    // A click on a row (walk order) toggles its mark.
    void dbg_ImportacaoOFXCellClick(int linha);
    void btn_MarcaDesmarcaClick();
    void btn_ConciliacaoClick();
    void btn_CancelarClick();
    void sbt_ImportacaoOFXSairClick();

public slots:
    // Left only through the exit.
    void reject() override {}

protected:
    // The title bar's close leaves as the exit button does.
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QString txt(const TextoIdiomas &t) const;
    void mensagem(const QString &texto);
    void montaComponentes();
    void aplicaTextos();
    void defineEstado(Estado estado);
    void esvaziaLista();
    void marca(bool marcada);
    // Looks the account typed up: its name shown when it is registered,
    // otherwise the error or that it is not registered told.
    ImportacaoOFX::SituacaoConta procuraConta(const QString &conta);

    ClientDataSet *m_lista;
    Estado m_estado = Estado::Pronto;
    bool m_mostrado = false;
};
