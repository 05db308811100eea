#pragma once

#include "core/relcadastros.h"

#include <QString>
#include <QStringList>

class ClientDataSet;

// The rules of the three register windows (accounts, categories,
// subcategories), without windows: what the registers do differently, the
// checks of a save, whether entries use a code, and the sort order in words
// that a click on a column title puts into the grid's hint.

// What one register is and does differently from the others.
struct DiferencasCadastro
{
    TipoCadastro tipo;
    const char *prefixo;          // of component names: "Conta", "Categoria", "SubCategoria"
    const char *classe;           // window class: "TfrmCadastroContas", ...
    const char *formulario;       // its one instance: "frmCadastroContas", ...
    const char *tabela;           // CONTA, CATEGORIA, SUBCATEGORIA
    const char *campoCodigo;
    const char *campoNome;
    const char *campoObservacao;
    int tamanhoNome;              // 50 accounts, 100 the others
    int tamanhoObservacao;        // 200
    const char *colunaMovimento;  // the entry column that holds the code
    bool recusaCodigoZero;        // a save refuses code 0 as invalid (accounts)
    bool reservaCodigoZero;       // row 0 can be neither altered nor deleted
    bool ctrlGExclui;             // Ctrl+G on the grid presses Excluir
    int alturaGradeNavegando;     // grid height while browsing
    bool cancelarSempreFocaGrade; // Cancelar focuses the grid even when empty
    bool pesquisaMantemImprimir;  // Imprimir and Excel stay enabled while searching
    const char *origem;           // OrigemPesquisa of the lookup for this register
    const char *origemGravada;    // what a save turns it into
    const char *botaoPrincipal;   // the main window's button of the register
    const char *itemMenu;         // the main-menu item whose right opens it
    bool fechaMovimentoExclusao;  // Sair closes qry_MovimentoExclusao
    QStringList palavrasCodigo;   // title words that name the code column
    const char *fonteDados;       // object name of the grid's data source
    const char *abaObservacao;    // object name of the observation tab
    const char *rotuloPesquisa;   // object name of the search label
    const char *rotuloNome;       // object name of the name label
    int deslocaPesquisar;         // French: Pesquisar moves right by
    int deslocaImprimir;          // French: Imprimir moves right by
    int deslocaExcel;             // French: Excel moves right by
};

const DiferencasCadastro &Diferencas(TipoCadastro tipo);
// The register of a lookup origin: "C"/"CC" accounts, "O"/"OC" categories,
// "S"/"SC" subcategories; false for anything else.
bool CadastroDaOrigem(const QString &origem, TipoCadastro *tipo);

// The code typed into a register's code field: trimmed digits within the
// 32-bit range. Empty text, anything but digits (pasted text) or a number
// past 2147483647 gives false.
bool LeCodigoCadastro(const QString &texto, int *codigo);

// The checks of a save before anything else: the code field holds a whole
// number in range (and, for accounts, not 0) and the name is not empty.
// False with the register's "invalid" text in the language.
bool ValidaCadastro(TipoCadastro tipo, const QString &codigoTexto, const QString &nome,
                    const QString &idioma, int *codigo, QString *erro);

// The observation as it is stored: upper case, without surrounding blanks.
QString ObservacaoGravada(const QString &texto);

// Whether at least one entry carries the code in the register's entry
// column; asks the database for one such row. False with the database's
// text when the question could not be asked.
bool CodigoUsadoEmMovimento(const QString &conexao, TipoCadastro tipo, qint64 codigo, bool *usado,
                            QString *erro);

// The sort order in words for a column title as the click left it (with
// " >" or " <"): the column is recognised by the title's words (code words
// of the register, then "DESCRI", then "OBSERVA", "NOTE", "COM"), the
// direction by the mark. Null when no word matches.
QString OrdemPorTitulo(TipoCadastro tipo, const QString &titulo, const QString &idioma);

// The name of the sort index of a field and direction: "<FIELD>_ASC"/"_DESC".
QString NomeIndiceCadastro(const QString &campo, bool decrescente);

// Whether a title click sorts descending: a click on the code column while
// the order is still the opening one, or on the column whose ascending index
// is active.
bool TituloOrdenaDecrescente(TipoCadastro tipo, const QString &campo, const QString &ordemCadastro,
                             const QString &indiceAtivo);

// The lookup dialog's statement for a kind: "1" accounts, "2" categories,
// "3" subcategories; empty for any other kind.
QString SqlPesquisa(const QString &tipo);
// The kind of the lookup for a register.
QString TipoPesquisa(TipoCadastro tipo);
