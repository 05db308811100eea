#pragma once

#include "core/cadastro.h"

#include <QDialog>
#include <QPointer>
#include <QString>

class ClientDataSet;
class DataSetModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTableView;
class QToolButton;

// The lookup dialog: lists the codes and names of a register whose name
// begins with what the user types, writes the chosen code into the calling
// window's field, and opens the register itself beside it.
class TfrmPesquisa : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmPesquisa(QWidget *parent = nullptr);
    ~TfrmPesquisa() override;

    QGroupBox *gbo_ContaNomePesquisa;
    QLabel *lbl_Pesquisa;
    QLineEdit *edt_PesquisaNome;
    QToolButton *sbt_PesquisaNomeSair;
    QTableView *dbg_Pesquisa;
    QToolButton *sbt_ContaCategoriaInclui;

    // Fills the dialog (ExibePesquisa's steps before showing it).
    void prepara(QWidget *chamador, QLineEdit *destino, ClientDataSet *consulta, const QString &titulo,
                 const QString &tipo, DataSetModel *fonte);

    void edt_PesquisaNomeChange();
    void dbg_PesquisaDblClick();
    void sbt_ContaCategoriaIncluiClick();
    void sbt_PesquisaNomeSairClick();
    void FormShow();

    // The register the dialog searches and opens.
    TipoCadastro registro() const { return m_registro; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void consulta();
    void escolhe();
    void entregaCadastros();

    QPointer<QWidget> m_chamador;
    QPointer<QLineEdit> m_destino;
    ClientDataSet *m_consulta = nullptr;
    DataSetModel *m_fonte = nullptr;
    TipoCadastro m_registro = TipoCadastro::Conta;
    bool m_mostrado = false;
};

// Shows the lookup modally and returns when it closes: the calling window,
// the field that receives the chosen code, the dataset to run (the data
// module's cds_Pesquisa), the dialog's caption, the kind ("1" accounts, "2"
// categories, "3" subcategories) and the grid's data source (null: the
// dialog makes its own on the dataset). The caller sets OrigemPesquisa
// first.
void ExibePesquisa(QWidget *chamador, QLineEdit *destino, ClientDataSet *consulta, const QString &titulo,
                   const QString &tipo, DataSetModel *fonte = nullptr);
