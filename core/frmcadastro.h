#pragma once

#include "core/cadastro.h"
#include "core/idioma.h"
#include "platform/clientdataset.h"
#include "platform/datasetmodel.h"

#include <QDialog>
#include <QPointer>
#include <QString>

class ClientDataSet;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;
class QTextEdit;
class QToolButton;

// The grid's model of a register: the dataset's columns, and the title of
// the sorted column in bold.
class ModeloCadastro : public DataSetModel
{
    Q_OBJECT

public:
    using DataSetModel::DataSetModel;
    void setColunaNegrito(int coluna);
    int colunaNegrito() const { return m_negrito; }
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    int m_negrito = -1;
};

// The register window of accounts, categories or subcategories: one class
// run by the table of what the three do differently (core/cadastro.h). The
// components carry the register's own object names ("sbt_ContaIncluir",
// "sbt_CategoriaIncluir", ...); the members keep the names without the
// register's word.
class TfrmCadastro : public QDialog
{
    Q_OBJECT

public:
    TfrmCadastro(TipoCadastro tipo, QWidget *parent = nullptr);
    ~TfrmCadastro() override;

    TipoCadastro tipo() const { return m_tipo; }
    const DiferencasCadastro &diferencas() const { return Diferencas(m_tipo); }
    ClientDataSet *dados() const { return m_dados; }

    // --- components -------------------------------------------------------
    QToolButton *sbt_Incluir;
    QToolButton *sbt_Editar;
    QToolButton *sbt_Cancelar;
    QToolButton *sbt_Excluir;
    QToolButton *sbt_Gravar;
    QToolButton *sbt_Pesquisar;
    QToolButton *sbt_Imprimir;
    QToolButton *sbt_ExportaExcel;
    QToolButton *sbt_Sair;
    QWidget *dbn_Cadastra;
    QToolButton *dbn_Primeiro;
    QToolButton *dbn_Anterior;
    QToolButton *dbn_Proximo;
    QToolButton *dbn_Ultimo;
    QTableView *dbg_Cadastra;
    ModeloCadastro *dts_Cadastra;
    QTabWidget *pco_Cadastra;
    QWidget *tbs_Cadastra;
    QWidget *tbs_Observacao;
    QLabel *lbl_Codigo;
    QLineEdit *edt_Codigo;
    QLabel *lbl_Nome;
    QLineEdit *edt_Nome;
    QTextEdit *re_Observacao;
    QGroupBox *gbo_NomePesquisa;
    QLabel *lbl_Pesquisa;
    QLineEdit *edt_NomePesquisa;
    QToolButton *sbt_NomePesquisa;

    // "I" while including, "A" while altering.
    QString ModoCadastro;
    // The sort index last chosen; the code ascending one when shown.
    QString OrdemCadastro;

    // --- handlers -----------------------------------------------------------
    void FormShow();
    void FormClose();
    void sbt_IncluirClick();
    void sbt_EditarClick();
    void sbt_CancelarClick();
    void sbt_ExcluirClick();
    void sbt_GravarClick();
    void sbt_PesquisarClick();
    void sbt_ImprimirClick();
    void sbt_ExportaExcelClick();
    void sbt_SairClick();
    void sbt_NomePesquisaClick();
    void dbg_CadastraTitleClick(int coluna);
    void dts_CadastraDataChange();

    // "0" browsing, "1" including, "2" altering, "3" empty list.
    void StatusBotoes(const QString &estado);
    // The observation tab's caption, with "*" when the row has one.
    void Observacao();

    // Grid heights and places of the window's design.
    static constexpr int TopoGrade = 45;
    static constexpr int AlturaGradeEdicao = 269;
    static constexpr int AlturaGradePesquisa = 327;
    static constexpr int TopoCaixaPesquisa = 372;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

public slots:
    // Esc leaves only from the grid (through Sair).
    void reject() override {}

private:
    void montaComponentes();
    void esqueceJanela();
    void aplicaTextos();
    void alturaGrade(int altura);
    void mostraPainel(bool mostra);
    void focaGrade();
    void sincronizaGrade();
    void mensagem(const TextoIdiomas &texto);
    bool vazio() const;
    bool codigoAtualZero() const;
    void pressiona(QToolButton *botao, void (TfrmCadastro::*acao)());
    bool teclaGrade(int tecla, const QString &texto, Qt::KeyboardModifiers mods);

    TipoCadastro m_tipo;
    QPointer<ClientDataSet> m_dados;
    bool m_mostrado = false;
    bool m_fechado = false;
    bool m_sincronizando = false;
};

class TfrmCadastroContas : public TfrmCadastro
{
    Q_OBJECT
public:
    explicit TfrmCadastroContas(QWidget *parent = nullptr) : TfrmCadastro(TipoCadastro::Conta, parent) {}
};

class TfrmOcorrenciaCadastro : public TfrmCadastro
{
    Q_OBJECT
public:
    explicit TfrmOcorrenciaCadastro(QWidget *parent = nullptr) : TfrmCadastro(TipoCadastro::Categoria, parent) {}
};

class TfrmSubCategoriaCadastro : public TfrmCadastro
{
    Q_OBJECT
public:
    explicit TfrmSubCategoriaCadastro(QWidget *parent = nullptr)
        : TfrmCadastro(TipoCadastro::SubCategoria, parent) {}
};

// The one window of each register while it is open; null otherwise.
extern QPointer<TfrmCadastroContas> frmCadastroContas;
extern QPointer<TfrmOcorrenciaCadastro> frmOcorrenciaCadastro;
extern QPointer<TfrmSubCategoriaCadastro> frmSubCategoriaCadastro;

// The open window of a register, or null.
TfrmCadastro *CadastroAberto(TipoCadastro tipo);

// Opens a register, the one way every window does it. Nothing opens (null)
// while the user lacks the right of the register's menu item ("Contas1",
// "Categorias1", "SubCategorias"). A register that is already open is
// brought forward instead of opening a second one.
// Otherwise the window is created over parent, centred on the main window,
// and shown: modal (the main window's menu and buttons; returns when it has
// been left, with null) or not (the lookup dialog; returns the window at
// once). From the main window the caller disables its button first; Sair
// enables it again.
TfrmCadastro *AbreCadastro(TipoCadastro tipo, QWidget *parent, bool modal);
