#pragma once

#include "platform/report/report.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

class ClientDataSet;

// The three registers that print and export their lists.
enum class TipoCadastro { Conta = 0, Categoria = 1, SubCategoria = 2 };

// The columns of a register's dataset: code, name, observation.
struct CamposCadastro
{
    QString codigo;
    QString nome;
    QString observacao;
};
CamposCadastro CamposDoCadastro(TipoCadastro tipo);

// What a listing or a spreadsheet prints besides the rows, taken once when
// it starts.
struct ContextoCadastro
{
    TipoCadastro tipo = TipoCadastro::Conta;
    QString idioma;      // "P", "I", "E", "F" or "T"
    QString ordem;       // the register grid's hint: the sort order in words
    QString cabecalho;   // the settings row's report header text, as stored
    QImage logo;         // the report logo (listings)
    QString imagemExcel; // the logo file (spreadsheets); empty: none
    QString rodape;      // the footer line (listings)
};

// The context of the running program: IdiomaAtual, the settings row's
// header text and, for a listing, the report logo and the footer line
// (RecuperaImagemParaRelatorio, RODAPERELATORIO), for a spreadsheet the logo
// file (RecuperaImagemParaExcel).
enum class DestinoCadastro { Relatorio, Planilha };
ContextoCadastro ContextoCadastroAtual(TipoCadastro tipo, const QString &ordem, DestinoCadastro destino);

// A register's dataset as the rows of a report, in the dataset's current
// walk order (the register's active sort index). Reads the dataset as it
// is; it must not change while a report runs.
class FonteCadastro : public ReportDataSource
{
public:
    explicit FonteCadastro(const ClientDataSet *dados) : m_dados(dados) {}
    int rowCount() const override;
    int columnIndex(const QString &name) const override;
    QVariant value(int row, int column) const override;

private:
    const ClientDataSet *m_dados;
};

// The printed list of one register: the logo, the header text, the title
// and the sort order, "page X / N", the column headings, a row per record
// shaded white and light grey in turn, and the count with the footer line.
class TfrmRelCadastro
{
public:
    TfrmRelCadastro(const ClientDataSet *dados, const ContextoCadastro &contexto);
    virtual ~TfrmRelCadastro() = default;
    TfrmRelCadastro(const TfrmRelCadastro &) = delete;
    TfrmRelCadastro &operator=(const TfrmRelCadastro &) = delete;

    Report &relatorio() { return m_relatorio; }
    const ContextoCadastro &contexto() const { return m_contexto; }

    static QColor corRodape() { return QColor(128, 128, 128); }    // medium grey

protected:
    // Report handlers.
    void qrpStartPage(const ReportContext &contexto);
    void qba_CabecalhoBeforePrint(ReportBand &banda, bool &imprime, const ReportContext &contexto);
    void qba_DetalheBeforePrint(ReportBand &banda, bool &imprime, const ReportContext &contexto);
    void qba_RodapeAfterPrint(ReportBand &banda, const ReportContext &contexto);
    void qlbl_CodigoPrint(ReportItem &item, QString &texto, const ReportContext &contexto);
    void qlbl_TotalPrint(ReportItem &item, QString &texto, const ReportContext &contexto);
    void qexp_TotalPrint(ReportItem &item, QString &texto, const ReportContext &contexto);

    int indice() const { return int(m_contexto.tipo); }

    ContextoCadastro m_contexto;
    FonteCadastro m_fonte;
    Report m_relatorio;
    // The count label's end, where the category and subcategory listings
    // place the count.
    qreal m_fimRotuloTotal = 0;
};

// The listing form of a register.
std::unique_ptr<TfrmRelCadastro> CriaRelatorioCadastro(const ClientDataSet *dados,
                                                       const ContextoCadastro &contexto);
