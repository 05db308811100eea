/*
 * Owns one named SQL connection per instance and every dataset and single-row query that works on
 * it. The constructor builds them all by connection name. create() then runs start-up in a fixed
 * order: program folder, the KRV section of the connection file, the engine's lock folder, the
 * attachment with its page-cache check, the schema upgrade and finally opening the parameters
 * dataset, stopping at the first failure. Catalogue probes, direct statements and dataset saves
 * report errors through m_lastError or mostraMensagem, which falls back to the log when no message
 * sink is set.
 */
#include "core/dmprincipal.h"

#include "core/tiposmensagem.h"
#include "core/dmprincipaltexts.h"
#include "core/globals.h"
#include "core/money.h"
#include "core/schemaupgrade.h"
#include "platform/cachepaginas.h"
#include "platform/protectedfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>

#include <unistd.h>

// The module the rest of the program reaches globally; the destructor clears it only when it
// points at the instance being destroyed.
TdmPrincipal *dmPrincipal = nullptr;

namespace {

// Counts the instances created in this process so each gets its own connection name (KRV1, KRV2,
// ...); it is never decremented, so a name is not reused after a module is destroyed.
int g_instance = 0;

// Four picture slots, each a blob plus a 100-character caption, in slot order: prefix "MOV" gives
// MOV_IMAGEM1, MOV_OBSIMG1, ..., MOV_IMAGEM4, MOV_OBSIMG4, eight fields in all.
QList<FieldDef> imagePairs(const QString &prefix)
{
    QList<FieldDef> f;
    for (int i = 1; i <= 4; ++i) {
        f << FieldDef::blob(prefix + QStringLiteral("_IMAGEM%1").arg(i))
          << FieldDef::text(prefix + QStringLiteral("_OBSIMG%1").arg(i), 100);
    }
    return f;
}

// Takes the definition by value, so a FieldDef built inline can be marked as a key field and
// passed straight into a field list.
FieldDef key(FieldDef d)
{
    d.key = true;
    return d;
}

} // namespace

// One column list serves both the register select and the bare column constant, so the two cannot
// drift apart. BAIXADO turns the flag 'S'/'N' into text ('' for anything else), and IMAGEM is 'S'
// when any of the four pictures is stored and null otherwise, so the rows carry no blobs.
#define KRV_MOVIMENTO_CADASTRA_COLUNAS \
    "select MOV_CODCON, MOV_DATMOV, MOV_DATEFE, MOV_CODCAT, MOV_SUBCAT, MOV_DESMOV, " \
    "MOV_VALPRE, MOV_VALREA, MOV_DEBCRE, MOV_OBSERVACAO, MOV_SEQUE, MOV_BAIXADO, " \
    "case MOV_BAIXADO when 'S' then 'SIM' when 'N' then 'NÃO' else '' end as BAIXADO, " \
    "MOV_OBSIMG1, MOV_OBSIMG2, MOV_OBSIMG3, MOV_OBSIMG4, " \
    "case when (MOV_IMAGEM1 is not null) or (MOV_IMAGEM2 is not null) or " \
    "(MOV_IMAGEM3 is not null) or (MOV_IMAGEM4 is not null) then 'S' end as IMAGEM "

// Columns only, with no from clause: a caller appends its own tail, such as
// SqlMovimentoCadastraConta, which starts with "from".
const char *TdmPrincipal::SqlMovimentoCadastraColunas = KRV_MOVIMENTO_CADASTRA_COLUNAS;

const char *TdmPrincipal::SqlMovimentoCadastra = KRV_MOVIMENTO_CADASTRA_COLUNAS "from MOVIMENTO order by MOV_DATMOV";

// Its placeholders :CODCON and :DATINI are the names bindEntryFormAccount fills; the start date is
// included because the test is >=.
const char *TdmPrincipal::SqlMovimentoCadastraConta =
    "from MOVIMENTO where MOV_CODCON = :CODCON and MOV_DATMOV >= :DATINI order by MOV_DATMOV + 0";

#undef KRV_MOVIMENTO_CADASTRA_COLUNAS

// The parameter names must match the placeholders of SqlMovimentoCadastraConta exactly.
void TdmPrincipal::bindEntryFormAccount(ClientDataSet *cds, int conta, const QDate &dataInicial)
{
    cds->setParam(QStringLiteral("CODCON"), conta);
    cds->setParam(QStringLiteral("DATINI"), dataInicial);
}

// CREDITO and DEBITO split MOV_VALREA by MOV_DEBCRE: a 'C' row fills only CREDITO, a 'D' row only
// DEBITO, and any other flag leaves both null. There is no where clause here; createChains appends
// SqlMovimentoConsultaPeriodo.
const char *TdmPrincipal::SqlMovimentoConsulta =
    "select MOVIMENTO.MOV_CODCON, MOVIMENTO.MOV_DATMOV, MOVIMENTO.MOV_DATEFE, MOVIMENTO.MOV_CODCAT, "
    "MOVIMENTO.MOV_SUBCAT, MOVIMENTO.MOV_DESMOV, MOVIMENTO.MOV_VALPRE, MOVIMENTO.MOV_VALREA, "
    "MOVIMENTO.MOV_DEBCRE, MOVIMENTO.MOV_SALDO, MOVIMENTO.MOV_OBSERVACAO, MOVIMENTO.MOV_SEQUE, "
    "case MOVIMENTO.MOV_DEBCRE when 'C' then MOVIMENTO.MOV_VALREA else null end as CREDITO, "
    "case MOVIMENTO.MOV_DEBCRE when 'D' then MOVIMENTO.MOV_VALREA else null end as DEBITO, "
    "MOVIMENTO.MOV_BAIXADO, "
    "case MOVIMENTO.MOV_BAIXADO when 'S' then 'SIM' when 'N' then 'NÃO' else '' end as BAIXADO, "
    "MOVIMENTO.MOV_OBSIMG1, MOVIMENTO.MOV_OBSIMG2, MOVIMENTO.MOV_OBSIMG3, MOVIMENTO.MOV_OBSIMG4, "
    "case when (MOVIMENTO.MOV_IMAGEM1 is not null) or (MOVIMENTO.MOV_IMAGEM2 is not null) or "
    "(MOVIMENTO.MOV_IMAGEM3 is not null) or (MOVIMENTO.MOV_IMAGEM4 is not null) then 'S' end as IMAGEM "
    "from MOVIMENTO";

// Starts with a space so it can follow "from MOVIMENTO" directly; both ranges use between, so
// their bounds are included.
const char *TdmPrincipal::SqlMovimentoConsultaPeriodo =
    " where MOVIMENTO.MOV_CODCON between :CODINI and :CODFIM"
    " and MOVIMENTO.MOV_DATMOV between :DATINI and :DATFIM"
    " order by MOVIMENTO.MOV_DATMOV + 0";

// Fills the four placeholders of SqlMovimentoConsultaPeriodo: accounts 1 to 1 with dates 1 March
// to 31 March select account 1's March entries, both end days included.
void TdmPrincipal::bindListingPeriod(ClientDataSet *cds, int contaInicial, int contaFinal, const QDate &dataInicial,
                                     const QDate &dataFinal)
{
    cds->setParam(QStringLiteral("CODINI"), contaInicial);
    cds->setParam(QStringLiteral("CODFIM"), contaFinal);
    cds->setParam(QStringLiteral("DATINI"), dataInicial);
    cds->setParam(QStringLiteral("DATFIM"), dataFinal);
}

// Gives one row whatever the table holds: on an empty MOVIMENTO, SEQUENCIAL is null while QTDREG
// is 0.
const char *TdmPrincipal::SqlSequencial =
    "select MAX( MOV_SEQUE) as SEQUENCIAL,\nCOUNT(*) as QTDREG\nfrom MOVIMENTO";

// The decimal formatter is set on the class, not on one dataset. Only scale 2 goes through Money,
// so 123456 cents becomes "1.234,56"; every other scale gets an empty string.
TdmPrincipal::TdmPrincipal(QObject *parent)
    : QObject(parent), m_connectionName(QStringLiteral("KRV%1").arg(++g_instance))
{
    setObjectName(QStringLiteral("dmPrincipal"));
    // Grids show money the one way the program writes it: "1.234,56".
    ClientDataSet::setDecimalFormatter([](qint64 scaled, int scale) {
        return scale == 2 ? Money::fromCents(scaled).toString(Money::Grouped) : QString();
    });
    // Only builds the datasets; the connection they name is added later, by create().
    createChains();
}

TdmPrincipal::~TdmPrincipal()
{
    // The datasets go first; they hold statements on the connection.
    qDeleteAll(findChildren<ClientDataSet *>());
    // Contains is checked because a create() that failed before connectDatabase never added the
    // name. The handle from database() is a temporary gone by the end of its line, so
    // removeDatabase finds no copy still in use.
    if (QSqlDatabase::contains(m_connectionName)) {
        QSqlDatabase::database(m_connectionName, false).close();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
    // Only the instance the global points at clears it, so destroying a second module leaves the
    // global one in place.
    if (dmPrincipal == this)
        dmPrincipal = nullptr;
}

// Every dataset is a child of this module, named "cds_" plus the role, so the destructor's
// findChildren reaches it; it keeps the connection name, not a handle.
ClientDataSet *TdmPrincipal::chain(const QString &role, ClientDataSet::UpdateMode mode, const QString &sql,
                                   const QList<FieldDef> &fields, const QString &table)
{
    auto *cds = new ClientDataSet(QStringLiteral("cds_") + role, this);
    cds->setConnectionName(m_connectionName);
    cds->setUpdateMode(mode);
    cds->setCommandText(sql);
    cds->setFieldDefs(fields);
    cds->setUpdateTable(table);
    return cds;
}

// Builds every dataset and single query with its SQL and field definitions; none is opened here,
// and DataModuleCreate opens only the parameters dataset.
void TdmPrincipal::createChains()
{
    using M = ClientDataSet::UpdateMode;
    const auto all = M::WhereAll;

    cds_ContaCadastra = chain(QStringLiteral("ContaCadastra"), all,
        QStringLiteral("select CON_CODIGO, CON_NOME, CON_OBSERVACAO from CONTA order by CON_CODIGO"),
        {key(FieldDef::integer(QStringLiteral("CON_CODIGO"), true)),
         FieldDef::text(QStringLiteral("CON_NOME"), 50),
         FieldDef::text(QStringLiteral("CON_OBSERVACAO"), 200)});

    cds_CategoriaCadastra = chain(QStringLiteral("CategoriaCadastra"), all,
        QStringLiteral("select CAT_CODIGO, CAT_NOME, CAT_OBSERVACAO from CATEGORIA order by CAT_CODIGO"),
        {key(FieldDef::integer(QStringLiteral("CAT_CODIGO"), true)),
         FieldDef::text(QStringLiteral("CAT_NOME"), 100),
         FieldDef::text(QStringLiteral("CAT_OBSERVACAO"), 200)});

    // Unlike account and category, SUB_CODIGO is not marked as key.
    cds_SubCategoriaCadastra = chain(QStringLiteral("SubCategoriaCadastra"), all,
        QStringLiteral("select SUB_CODIGO, SUB_NOME, SUB_OBSERVACAO from SUBCATEGORIA order by SUB_CODIGO"),
        {FieldDef::integer(QStringLiteral("SUB_CODIGO"), true),
         FieldDef::text(QStringLiteral("SUB_NOME"), 100),
         FieldDef::text(QStringLiteral("SUB_OBSERVACAO"), 200)});

    // MOV_SEQUE is the key; BAIXADO and IMAGEM come from the select's case expressions and are
    // marked notWritten, so they never reach the table.
    QList<FieldDef> movimento = {
        // An entry is written where its number still goes with the date,
        // account and description read: another desktop may renumber the
        // entries between the read and the write.
        FieldDef::integer(QStringLiteral("MOV_CODCON"), true).identifying(),
        FieldDef::date(QStringLiteral("MOV_DATMOV"), true).identifying(),
        FieldDef::date(QStringLiteral("MOV_DATEFE")),
        FieldDef::integer(QStringLiteral("MOV_CODCAT"), true),
        FieldDef::integer(QStringLiteral("MOV_SUBCAT"), true),
        FieldDef::text(QStringLiteral("MOV_DESMOV"), 100, true).identifying(),
        FieldDef::decimal(QStringLiteral("MOV_VALPRE")),
        FieldDef::decimal(QStringLiteral("MOV_VALREA"), 2, true),
        FieldDef::fixedText(QStringLiteral("MOV_DEBCRE"), 1, true),
        FieldDef::text(QStringLiteral("MOV_OBSERVACAO"), 370),
        key(FieldDef::integer(QStringLiteral("MOV_SEQUE"), true)),
        FieldDef::fixedText(QStringLiteral("MOV_BAIXADO"), 1),
        FieldDef::fixedText(QStringLiteral("BAIXADO"), 3).notWritten(),
        FieldDef::fixedText(QStringLiteral("IMAGEM"), 1).notWritten()};
    // The four blob fields are appended, but the register select does not read the MOV_IMAGEM
    // columns; only the captions and the IMAGEM flag come with each row.
    movimento << imagePairs(QStringLiteral("MOV"));
    cds_MovimentoCadastra = chain(QStringLiteral("MovimentoCadastra"), M::WhereKey,
        QString::fromUtf8(SqlMovimentoCadastra), movimento, QStringLiteral("MOVIMENTO"));

    // The listing starts from a copy of the register's fields, with MOV_SUBCAT and MOV_VALREA no
    // longer required. It adds MOV_SALDO, which may be written, and the computed CREDITO and
    // DEBITO.
    QList<FieldDef> consulta = movimento;
    for (FieldDef &d : consulta)
        if (d.name == QLatin1String("MOV_SUBCAT") || d.name == QLatin1String("MOV_VALREA"))
            d.required = false;
    consulta << FieldDef::decimal(QStringLiteral("MOV_SALDO"))
             << FieldDef::decimal(QStringLiteral("CREDITO")).notWritten()
             << FieldDef::decimal(QStringLiteral("DEBITO")).notWritten();
    // The full SQL is the select followed by the period tail; bindListingPeriod fills its four
    // parameters.
    cds_MovimentoConsulta = chain(QStringLiteral("MovimentoConsulta"), M::WhereKey,
        QString::fromUtf8(SqlMovimentoConsulta) + QString::fromUtf8(SqlMovimentoConsultaPeriodo),
        consulta, QStringLiteral("MOVIMENTO"));

    // Both fields are renamed columns marked notWritten; the caller binds :N with the like
    // pattern.
    cds_Pesquisa = chain(QStringLiteral("Pesquisa"), all,
        QStringLiteral("select CON_CODIGO as CODIGO, CON_NOME as NOME from CONTA where CON_NOME like :N"),
        {FieldDef::integer(QStringLiteral("CODIGO"), true).notWritten(),
         FieldDef::text(QStringLiteral("NOME"), 50).notWritten()});

    // Holds the settings row, including the SEQ_MOVIMENTO and SEQ_RECIBO counters;
    // DataModuleCreate opens it at start-up, so a failure here stops create().
    cds_Parametros = chain(QStringLiteral("Parametros"), all,
        QStringLiteral("select CABECALHO, FILTROS, EMAILUSU, BACKUP, RESERVA, IMAGKRV, IMAGUSU, IDIOMA, "
                       "CONTAFIXAINICIAL, CONTAFIXAFINAL, LOCALIMAGEMKRV, LOCALIMAGEMUSU, MOSTRASITE, "
                       "ESCONDEBOTOES, ESCONDESENHA, SEQ_MOVIMENTO, SEQ_RECIBO, CORRIGE_SEQUENCIAL "
                       "from PARAMETROS"),
        {FieldDef::text(QStringLiteral("CABECALHO"), 50),
         FieldDef::fixedText(QStringLiteral("FILTROS"), 29),
         FieldDef::text(QStringLiteral("EMAILUSU"), 80),
         FieldDef::text(QStringLiteral("BACKUP"), 100),
         FieldDef::text(QStringLiteral("RESERVA"), 1000),
         FieldDef::blob(QStringLiteral("IMAGKRV")),
         FieldDef::blob(QStringLiteral("IMAGUSU")),
         FieldDef::fixedText(QStringLiteral("IDIOMA"), 1),
         FieldDef::integer(QStringLiteral("CONTAFIXAINICIAL")),
         FieldDef::integer(QStringLiteral("CONTAFIXAFINAL")),
         FieldDef::text(QStringLiteral("LOCALIMAGEMKRV"), 100),
         FieldDef::text(QStringLiteral("LOCALIMAGEMUSU"), 100),
         FieldDef::text(QStringLiteral("MOSTRASITE"), 1),
         FieldDef::text(QStringLiteral("ESCONDEBOTOES"), 1),
         FieldDef::text(QStringLiteral("ESCONDESENHA"), 1),
         FieldDef::integer(QStringLiteral("SEQ_MOVIMENTO")),
         FieldDef::integer(QStringLiteral("SEQ_RECIBO")),
         FieldDef::text(QStringLiteral("CORRIGE_SEQUENCIAL"), 1)},
        QStringLiteral("PARAMETROS"));

    // Created with no command text and only notWritten fields.
    cds_SaldoContas = chain(QStringLiteral("SaldoContas"), all, QString(),
        {FieldDef::integer(QStringLiteral("CONTA")).notWritten(),
         FieldDef::text(QStringLiteral("DESCRI"), 50).notWritten(),
         FieldDef::decimal(QStringLiteral("CREDITO")).notWritten(),
         FieldDef::decimal(QStringLiteral("DEBITO")).notWritten(),
         FieldDef::decimal(QStringLiteral("SALDO")).notWritten()});

    // Only the two dates of the entries in an account range, both ends included, in movement-date
    // order.
    cds_TodoMovimentoCadastrado = chain(QStringLiteral("TodoMovimentoCadastrado"), all,
        QStringLiteral("select MOV_DATMOV,MOV_DATEFE\nfrom MOVIMENTO\n"
                       "where MOV_CODCON >= :CODINI AND MOV_CODCON <= :CODFIM\norder by MOV_DATMOV"),
        {FieldDef::date(QStringLiteral("MOV_DATMOV")), FieldDef::date(QStringLiteral("MOV_DATEFE"))});

    // Like the balances dataset: no command text, and every field notWritten.
    cds_Resumos = chain(QStringLiteral("Resumos"), all, QString(),
        {FieldDef::fixedText(QStringLiteral("DIAMESANO"), 32, true).notWritten(),
         FieldDef::fixedText(QStringLiteral("DATORD"), 10, true).notWritten(),
         FieldDef::integer(QStringLiteral("CONTA"), true).notWritten(),
         FieldDef::integer(QStringLiteral("CATEG"), true).notWritten(),
         FieldDef::text(QStringLiteral("DESOCO"), 100).notWritten(),
         FieldDef::decimal(QStringLiteral("CREDITO")).notWritten(),
         FieldDef::decimal(QStringLiteral("DEBITO")).notWritten(),
         FieldDef::decimal(QStringLiteral("SALDO")).notWritten(),
         FieldDef::decimal(QStringLiteral("SALDOMOV"), 2, true).notWritten(),
         FieldDef::decimal(QStringLiteral("SALDOEFE"), 2, true).notWritten(),
         FieldDef::integer(QStringLiteral("SUBCATEG"), true).notWritten()});

    QList<FieldDef> recibo = {
        key(FieldDef::integer(QStringLiteral("REC_SEQUEN"), true)),
        FieldDef::date(QStringLiteral("REC_DATA"), true),
        FieldDef::decimal(QStringLiteral("REC_VALOR"), 2, true),
        // The columns' own widths: a field narrower than its column would
        // cut a stored text at the next edit.
        FieldDef::text(QStringLiteral("REC_RECEBEMOS"), 160, true),
        FieldDef::text(QStringLiteral("REC_REFERENTE"), 160, true),
        FieldDef::text(QStringLiteral("REC_CIDADE"), 40, true),
        FieldDef::text(QStringLiteral("REC_OBSERVACAO"), 40),
        FieldDef::text(QStringLiteral("REC_EMITENTE"), 160),
        FieldDef::text(QStringLiteral("REC_VALEX1"), 80),
        FieldDef::text(QStringLiteral("REC_VALEX2"), 80),
        FieldDef::fixedText(QStringLiteral("IMAGEM"), 1).notWritten()};
    // The pictures are read by REC_SEQUEN when asked for: the register
    // fetches only the flag IMAGEM with its rows.
    recibo << imagePairs(QStringLiteral("REC"));
    // Newest receipt first, since the select orders REC_SEQUEN descending.
    cds_ReciboCadastro = chain(QStringLiteral("ReciboCadastro"), M::WhereKey,
        QStringLiteral("select REC_SEQUEN, REC_DATA, REC_VALOR, REC_RECEBEMOS, REC_REFERENTE, REC_CIDADE, "
                       "REC_OBSERVACAO, REC_EMITENTE, REC_VALEX1, REC_VALEX2, "
                       "REC_OBSIMG1, REC_OBSIMG2, REC_OBSIMG3, REC_OBSIMG4, "
                       "case when (REC_IMAGEM1 is not null) or (REC_IMAGEM2 is not null) or "
                       "(REC_IMAGEM3 is not null) or (REC_IMAGEM4 is not null)  then 'S' END as IMAGEM "
                       "from RECIBO order by REC_SEQUEN desc"),
        recibo, QStringLiteral("RECIBO"));

    // Reads only MOVIMENTO rows numbered above 99999999 and names MOVIMENTO as its update table.
    cds_ImportacaoOFX = chain(QStringLiteral("ImportacaoOFX"), all,
        QStringLiteral("select MOV_DATMOV, MOV_DESMOV, MOV_VALREA, MOV_DEBCRE, MOV_BAIXADO from MOVIMENTO "
                       "where MOV_SEQUE > 99999999 order by MOV_DATMOV"),
        {FieldDef::date(QStringLiteral("MOV_DATMOV")),
         FieldDef::text(QStringLiteral("MOV_DESMOV"), 100, true),
         FieldDef::decimal(QStringLiteral("MOV_VALREA"), 2, true),
         FieldDef::fixedText(QStringLiteral("MOV_DEBCRE"), 1, true),
         FieldDef::fixedText(QStringLiteral("MOV_BAIXADO"), 1)},
        QStringLiteral("MOVIMENTO"));

    // Every entry's number and movement date, in no order the SQL fixes; MOV_SEQUE is required but
    // not marked as key.
    cds_CorrigeSequencial = chain(QStringLiteral("CorrigeSequencial"), all,
        QStringLiteral("select MOV_SEQUE, MOV_DATMOV from MOVIMENTO"),
        {FieldDef::integer(QStringLiteral("MOV_SEQUE"), true), FieldDef::date(QStringLiteral("MOV_DATMOV"))},
        QStringLiteral("MOVIMENTO"));

    // The single queries share the connection by name; the two previous-balance queries start with
    // no SQL.
    const QString c = m_connectionName;
    qry_ContaMovimentoPesquisa = std::make_unique<SingleQuery>(c,
        QStringLiteral("select CON_CODIGO, CON_NOME from CONTA where CON_CODIGO =:CODCON"));
    qry_CategoriaMovimentoPesquisa = std::make_unique<SingleQuery>(c,
        QStringLiteral("select CAT_CODIGO, CAT_NOME from CATEGORIA where CAT_CODIGO =:CODCAT"));
    qry_SubCategoriaMovimentoPesquisa = std::make_unique<SingleQuery>(c,
        QStringLiteral("select SUB_CODIGO, SUB_NOME from SUBCATEGORIA where SUB_CODIGO =:SUBCAT"));
    qry_MovimentoSaldoAnterior = std::make_unique<SingleQuery>(c, QString());
    qry_SaldoAnteriorPrevistoOuRealizado = std::make_unique<SingleQuery>(c, QString());
    qry_Sequencial = std::make_unique<SingleQuery>(c, QString::fromUtf8(SqlSequencial));
    qry_VersaoSiste = std::make_unique<SingleQuery>(c, QStringLiteral("select RESERVA from PARAMETROS"));
    qry_UltimoRecibo = std::make_unique<SingleQuery>(c,
        QStringLiteral("select min(REC_DATA) as MINDATA,\nmax(REC_DATA) as MAXDATA\nfrom RECIBO"));
    qry_ReciboImpressao = std::make_unique<SingleQuery>(c,
        QStringLiteral("select REC_SEQUEN, REC_DATA, REC_VALOR, REC_RECEBEMOS, REC_REFERENTE, REC_CIDADE, "
                       "REC_IMAGEM1, REC_IMAGEM2, REC_IMAGEM3, REC_IMAGEM4, "
                       "case when (REC_IMAGEM1 is not null) or (REC_IMAGEM2 is not null) or "
                       "(REC_IMAGEM3 is not null) or (REC_IMAGEM4 is not null)  then 'S' END as IMAGEM "
                       "from RECIBO"));
    qry_MovimentoExclusao = std::make_unique<SingleQuery>(c,
        QStringLiteral("select MOVIMENTO.MOV_CODCON, MOVIMENTO.MOV_CODCAT, MOVIMENTO.MOV_SUBCAT from MOVIMENTO"));
}

// Uses the message sink when one is set and returns its answer. Otherwise it logs title and text,
// with the texts' '\r' line breaks turned into spaces, and returns 1.
int TdmPrincipal::mostraMensagem(const QString &title, const QString &text, int type) const
{
    if (m_messageSink)
        return m_messageSink(title, text, type);
    qWarning("%s: %s", qPrintable(title), qPrintable(QString(text).replace(QLatin1Char('\r'), QLatin1Char(' '))));
    return 1;
}

// Passing false looks the connection up without opening it, so a closed connection stays closed.
QSqlDatabase TdmPrincipal::database() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

// Checks contains first, so a name that was never added (create() failed early) is not looked up
// at all.
bool TdmPrincipal::isConnected() const
{
    return QSqlDatabase::contains(m_connectionName) && database().isOpen();
}

// ---------------------------------------------------------------------------
// Start-up

TdmPrincipal::Options::Options()
    : connectionFile(QStringLiteral("dbxconnections.ini")), systemLanguage(QLocale::system().language())
{
}

// Start-up with default options: dbxconnections.ini and the system language.
bool TdmPrincipal::create()
{
    return create(Options());
}

// Each step runs only if the previous one succeeded; resetting m_connectMessageShown lets each
// call show one connection error of its own.
bool TdmPrincipal::create(const Options &options)
{
    m_options = options;
    m_connectMessageShown = false;

    // The program folder comes first, because connectDatabase resolves a relative database path
    // against PastaPrograma.
    SQLConnectionPrincipalBeforeConnect();
    // The connection file is looked up in the current directory, not in the program folder.
    const IniSection params = IniSection::read(QDir::current().filePath(m_options.connectionFile),
                                               QStringLiteral("KRV"));
    switch (params.status()) {
    case IniSection::Status::Ok:
        break;
    case IniSection::Status::FileMissing:
    case IniSection::Status::FileUnreadable:
        connectFailed(QString::fromUtf8(DmPrincipalTexts::ArquivoConexaoAusente).arg(m_options.connectionFile));
        return false;
    case IniSection::Status::SectionMissing:
        connectFailed(QString::fromUtf8(DmPrincipalTexts::SecaoConexaoAusente).arg(m_options.connectionFile));
        return false;
    }
    // The lock folder is settled before the first attachment, so FIREBIRD_LOCK is already set when
    // the file is opened.
    if (!prepareLockFolder())
        return false;
    if (!connectDatabase(params))
        return false;
    // The schema is upgraded before any dataset is opened; DataModuleCreate then opens the
    // parameters.
    if (!SQLConnectionPrincipalAfterConnect())
        return false;
    return DataModuleCreate();
}

// Guarantees the trailing slash, so "/opt/krv" becomes "/opt/krv/" and file names can be appended
// directly.
void TdmPrincipal::SQLConnectionPrincipalBeforeConnect()
{
    QString folder = m_options.programFolder.isEmpty() ? QCoreApplication::applicationDirPath()
                                                       : m_options.programFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    PastaPrograma = folder;
}

// Only the first failure of a create() call reaches the user; later ones in the same attempt are
// dropped.
void TdmPrincipal::connectFailed(const QString &detail)
{
    if (m_connectMessageShown)
        return;
    m_connectMessageShown = true;
    mostraMensagem(TituloMensagem(QStringLiteral("P")), QString::fromUtf8(DmPrincipalTexts::ErroConectar) + detail, 64);
}

bool TdmPrincipal::prepareLockFolder()
{
    // The embedded engine keeps its lock files in FIREBIRD_LOCK; every
    // process that may open the file must use the same folder.
    QByteArray lock = qgetenv("FIREBIRD_LOCK");
    if (lock.isEmpty()) {
        // For user id 1000 and no variable set, the folder is "<temp>/krv-firebird-1000", exported
        // for this process.
        lock = QDir::temp().filePath(QStringLiteral("krv-firebird-%1").arg(getuid())).toLocal8Bit();
        qputenv("FIREBIRD_LOCK", lock);
    }
    const QString folder = QString::fromLocal8Bit(lock);
    // The result of mkpath is not checked here: the isDir test and the probe file below decide.
    QDir().mkpath(folder);
    // Creating the probe proves the folder is writable; QTemporaryFile removes it again when it
    // goes out of scope.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("probe-XXXXXX")));
    if (!QFileInfo(folder).isDir() || !probe.open()) {
        connectFailed(QString::fromUtf8(DmPrincipalTexts::PastaTravasInvalida).arg(folder));
        return false;
    }
    return true;
}

namespace {

// "host:path" (or "host/port:path"): a database on a server.
bool bancoEmServidor(const QString &database)
{
    // For example, "srv:/data/krv.fdb" counts as a server database and "/data/krv.fdb" as a local
    // file.
    return database.contains(QLatin1Char(':')) && !database.startsWith(QLatin1Char('/'));
}

} // namespace

// Empty, server and absolute paths come back trimmed but otherwise unchanged. A relative path is
// joined to the program folder and cleaned: "dados/../krv.fdb" under "/opt/krv/" gives
// "/opt/krv/krv.fdb".
QString TdmPrincipal::caminhoBanco(const QString &database, const QString &programFolder)
{
    const QString path = database.trimmed();
    if (path.isEmpty() || bancoEmServidor(path) || QDir::isAbsolutePath(path))
        return path;
    return QDir::cleanPath(QDir(programFolder).absoluteFilePath(path));
}

// Adds the named connection, checks that a local file exists, opens it, brings its page cache in
// line with PaginasCache, and finally gives a local database its ProtectedFile.
bool TdmPrincipal::connectDatabase(const IniSection &params)
{
    const QString path = caminhoBanco(params.value(QStringLiteral("Database")), PastaPrograma);
    // An empty Database entry is refused before any connection is added.
    if (path.isEmpty()) {
        connectFailed(QString::fromUtf8(DmPrincipalTexts::BancoNaoInformado));
        return false;
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_connectionName);
        db.setDatabaseName(path);
        // User_Name defaults to SYSDBA; an absent Password is passed on empty.
        db.setUserName(params.value(QStringLiteral("User_Name"), QStringLiteral("SYSDBA")));
        db.setPassword(params.value(QStringLiteral("Password")));
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        // A local path that is not there would otherwise reach the engine
        // as a plain "cannot open" error; say what is wrong instead.
        if (!bancoEmServidor(path) && !QFileInfo(path).isFile()) {
            // On this failure the connection name stays added; the destructor removes it.
            connectFailed(QStringLiteral("'%1': arquivo não encontrado").arg(path));
            return false;
        }
        if (!db.open()) {
            connectFailed(db.lastError().text());
            return false;
        }
        // Every database runs with the program's page cache, also one made
        // before the program stored it (or by another tool). Only a
        // database that runs with another cache is closed, given the cache
        // in its header by an attachment that opens the file (the engine
        // takes a header's cache only when it opens the file) and opened
        // again; so this costs one extra open once, at the first start on
        // an older book. A file others have open already (on a server) or
        // that the user does not own keeps its own cache.
        if (const int emUso = paginasCacheEmUso(db); emUso > 0 && emUso != PaginasCache) {
            // Reached only for a cache above 0 that differs; a failed monitoring query gives -1
            // and skips all of this.
            db.close();
            QString erroCache;
            // A cache that could not be stored is only logged; the database is opened again either
            // way.
            if (!DefinePaginasCache(path, db.userName(), db.password(), PaginasCache, &erroCache))
                qWarning("page cache of %s not stored: %s", qPrintable(path), qPrintable(erroCache));
            if (!db.open()) {
                connectFailed(db.lastError().text());
                return false;
            }
        }
    }
    // A database on a server is no file here.
    m_bancoProtegido.reset();
    // The reset just before leaves a server database with no ProtectedFile from an earlier
    // create().
    if (!bancoEmServidor(path)) {
        // The lambda builds the message text in the current language from the database path.
        m_bancoProtegido = std::make_unique<ProtectedFile>(path, [](const QString &banco) {
            return TextoNoIdioma(DmPrincipalTexts::SaidaSobreBanco, IdiomaAtual).arg(banco);
        });
    }
    return true;
}

// Returns -1 when the monitoring table cannot be read or gives no row; otherwise it returns the
// attachment's page buffers.
int TdmPrincipal::paginasCacheEmUso(const QSqlDatabase &db)
{
    // The query ends (and its transaction with it) before the caller may
    // close the connection.
    QSqlQuery consulta(db);
    if (!consulta.exec(QStringLiteral("select MON$PAGE_BUFFERS from MON$DATABASE")) || !consulta.next())
        return -1;
    return consulta.value(0).toInt();
}

bool TdmPrincipal::SQLConnectionPrincipalAfterConnect()
{
    // The upgrade uses the system language from the options; on failure its error text follows
    // ErroAtualizacao and create() stops.
    SchemaUpgrade upgrade(this, m_options.systemLanguage);
    if (!upgrade.run()) {
        mostraMensagem(TituloMensagem(QStringLiteral("P")),
                       QString::fromUtf8(DmPrincipalTexts::ErroAtualizacao) + upgrade.lastError(), 64);
        return false;
    }
    return true;
}

bool TdmPrincipal::DataModuleCreate()
{
    // The parameters dataset is the one opened at start-up; its failure is reported with the same
    // update-error text.
    if (!cds_Parametros->open()) {
        mostraMensagem(TituloMensagem(QStringLiteral("P")),
                       QString::fromUtf8(DmPrincipalTexts::ErroAtualizacao) + cds_Parametros->lastError(), 64);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Catalogue probe and DDL

bool TdmPrincipal::Verifica(const QString &mode, const QString &table, const QString &statement,
                            const QString &column)
{
    // With mode "0", the probe only records in ExisteCampo whether the table (or the given column)
    // exists, as 'S' or 'N'; any other mode runs statement after the probe. ExisteCampo is cleared
    // first, so a failing probe leaves it empty.
    m_lastError.clear();
    if (mode == QLatin1String("0"))
        ExisteCampo = QChar();
    QSqlQuery q(database());
    q.setForwardOnly(true);
    // Without a column, the query finds whether the table has any field, which tells whether it
    // exists.
    QString sql = QStringLiteral("select FI.RDB$FIELD_NAME from RDB$RELATION_FIELDS FI where FI.RDB$RELATION_NAME = ?");
    if (!column.isEmpty())
        sql += QStringLiteral(" and FI.RDB$FIELD_NAME = ?");
    if (!q.prepare(sql)) {
        m_lastError = q.lastError().text();
        return false;
    }
    // Names are compared upper-cased, the way Firebird stores unquoted identifiers in its
    // catalogue.
    q.addBindValue(table.toUpper());
    if (!column.isEmpty())
        q.addBindValue(column.toUpper());
    if (!q.exec()) {
        m_lastError = q.lastError().text();
        return false;
    }
    const bool found = q.next();
    // next() is false both for no row and for a fetch error; lastError tells them apart.
    if (!found && q.lastError().isValid()) {
        m_lastError = q.lastError().text();
        return false;
    }
    // The probe's result set is released before ExecutaDireto runs on the same connection.
    q.finish();
    if (mode == QLatin1String("0")) {
        ExisteCampo = found ? QLatin1Char('S') : QLatin1Char('N');
        return true;
    }
    return ExecutaDireto(statement);
}

// exists is false whenever the probe fails; the return value tells a failure apart from absence.
bool TdmPrincipal::existeCampo(const QString &table, const QString &column, bool &exists)
{
    exists = false;
    if (!Verifica(QStringLiteral("0"), table, QString(), column))
        return false;
    exists = ExisteCampo == QLatin1Char('S');
    return true;
}

bool TdmPrincipal::existeConstraint(const QString &name, bool &exists)
{
    m_lastError.clear();
    exists = false;
    QSqlQuery q(database());
    q.setForwardOnly(true);
    // Constraint names are looked up upper-cased, like the field probe; the query only tells
    // whether a row exists.
    if (!q.prepare(QStringLiteral("select 1 from RDB$RELATION_CONSTRAINTS where RDB$CONSTRAINT_NAME = ?"))) {
        m_lastError = q.lastError().text();
        return false;
    }
    q.addBindValue(name.toUpper());
    if (!q.exec()) {
        m_lastError = q.lastError().text();
        return false;
    }
    // As in Verifica, no row and a fetch error both give false here, and lastError separates them.
    exists = q.next();
    if (!exists && q.lastError().isValid()) {
        m_lastError = q.lastError().text();
        return false;
    }
    return true;
}

// Binds values by position to the statement's placeholders, the first value to the first ?. On
// failure, m_lastError holds the engine's text, then '\r' and the statement, so the message shows
// the SQL on its own line.
bool TdmPrincipal::ExecutaDireto(const QString &statement, const QList<QVariant> &values)
{
    m_lastError.clear();
    QSqlQuery q(database());
    bool ok = q.prepare(statement);
    if (ok) {
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values.at(i));
        ok = q.exec();
    }
    if (!ok)
        m_lastError = q.lastError().text() + QStringLiteral("\r") + statement;
    return ok;
}

// ---------------------------------------------------------------------------
// Saving

bool TdmPrincipal::Grava(ClientDataSet *dataSet)
{
    // postAndApply posts and applies the pending change; on refusal the dataset's apply error is
    // shown and false is returned.
    if (dataSet->postAndApply())
        return true;
    avisaGravacaoRecusada(dataSet->lastApplyError());
    return false;
}

// Shows the refusal text in the current language, followed by the reason.
void TdmPrincipal::avisaGravacaoRecusada(const QString &motivo) const
{
    mostraMensagem(TituloMensagem(IdiomaAtual), DmPrincipalTexts::GravacaoRecusada.em(IdiomaAtual) + motivo, 64);
}
