/*
 * Brings an older database's schema and settings row up to the program's version, through a fixed
 * sequence of steps driven by run(). Most structural changes are guarded by catalogue probes, so a
 * run that was cut short can be repeated. Each probe answer passes through probeAnswered; once one
 * probe goes unanswered, exec refuses every further statement and run stops with that error.
 * readVersion runs first to fill m_versao, settingsDefaults opens cds_Parametros for the steps
 * after it, and stampVersion writes the version into RESERVA last, just before the stored language
 * sets IdiomaAtual.
 */
#include "core/schemaupgrade.h"

#include "core/dmprincipal.h"
#include "core/globals.h"
#include "core/reserva.h"
#include "core/schemaupgradetexts.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Character set and collation appended to the type of most character columns added or created
// here.
const QString WIN1252 = QStringLiteral(" CHARACTER SET WIN1252 COLLATE WIN1252");
// Written into FILTROS wherever it is null; its 29 characters fill the CHAR(29) column.
const char *FiltrosIniciais = "SNNSSNSSSNSSSSSSSSNDSNNSNJBJJ";
// Together with the counter, these ten characters put the version at character 12, where
// Reserva::VersaoBanco reads it.
const char *ReservadoInicio = "0000000000"; // characters 2 to 11
const char *ReservadoFim = "0";             // character 19
const char *LogoEmbutido = "LogoKrvOficial.JPG";

// True only for the d.dd.dd shape, e.g. "2.72.00"; two texts of that shape compare as text in
// version order.
bool isVersionText(const QString &v)
{
    static const QRegularExpression re(QStringLiteral("^\\d\\.\\d\\d\\.\\d\\d$"));
    return re.match(v).hasMatch();
}

} // namespace

SchemaUpgrade::SchemaUpgrade(TdmPrincipal *dm, QLocale::Language systemLanguage)
    : m_dm(dm), m_systemLanguage(systemLanguage)
{
}

// With a 7-character version, the version goes at characters 12 to 18. An empty text becomes "1",
// ten zeros, the version and "0", 19 characters in all, and a lone counter keeps its digit in
// front of the same. From 11 characters on, the first 11 stay and characters 19 to 21 follow the
// version; an 11- to 18-character text has nothing there and is padded to 19 with "0". Texts of 2
// to 10 characters come back unchanged, so stampVersion stores nothing.
QString SchemaUpgrade::reservaComVersao(const QString &reserva, const QString &versao)
{
    QString r;
    if (reserva.trimmed().isEmpty())
        r = QStringLiteral("1") + QLatin1String(ReservadoInicio) + versao + QLatin1String(ReservadoFim);
    else if (reserva.size() == 1)
        r = reserva + QLatin1String(ReservadoInicio) + versao + QLatin1String(ReservadoFim);
    else if (reserva.size() >= 11)
        r = reserva.left(11) + versao + reserva.mid(18, 3);
    else
        r = reserva;
    if (r.size() == 18)
        r += QLatin1String(ReservadoFim);
    return r;
}

// Any language other than the four listed, English included, maps to "I".
QString SchemaUpgrade::idiomaDoSistema(QLocale::Language language)
{
    switch (language) {
    case QLocale::Portuguese: return QStringLiteral("P");
    case QLocale::Spanish: return QStringLiteral("E");
    case QLocale::French: return QStringLiteral("F");
    case QLocale::Italian: return QStringLiteral("T");
    default: return QStringLiteral("I");
    }
}

// Refuses every statement once a probe has gone unanswered, since the statement was chosen on a
// missing answer. A non-negative s_interruptAfter stops with "interrupted" after that many
// statements in the run; a negative one never does. Otherwise the statement goes to ExecutaDireto,
// and its error is kept on failure.
bool SchemaUpgrade::exec(const QString &sql, const QList<QVariant> &values)
{
    if (!m_probeError.isEmpty()) {
        m_error = m_probeError; // a statement chosen on an unanswered probe
        return false;
    }
    if (s_interruptAfter >= 0 && s_statementsRun >= s_interruptAfter) {
        m_error = QStringLiteral("interrupted");
        return false;
    }
    ++s_statementsRun;
    if (m_dm->ExecutaDireto(sql, values))
        return true;
    m_error = m_dm->lastError();
    return false;
}

// A non-negative s_probeFailureAfter turns answered probes into unanswered ones from that count
// on. The recursive call passes false, so it recurses once and counts the probe once. Only the
// first unanswered probe's error is kept.
bool SchemaUpgrade::probeAnswered(bool answered, const QString &error)
{
    if (answered && s_probeFailureAfter >= 0 && s_probesRun >= s_probeFailureAfter)
        return probeAnswered(false, QStringLiteral("catalogue probe interrupted"));
    ++s_probesRun;
    if (!answered && m_probeError.isEmpty())
        m_probeError = error;
    return answered;
}

// False both when the column is absent and when the catalogue gave no answer; the latter sets
// m_probeError, so any statement that follows is refused.
bool SchemaUpgrade::hasColumn(const QString &table, const QString &column)
{
    bool exists = false;
    const bool answered = m_dm->existeCampo(table, column, exists);
    return probeAnswered(answered, m_dm->lastError()) && exists;
}

bool SchemaUpgrade::hasConstraint(const QString &name)
{
    bool exists = false;
    const bool answered = m_dm->existeConstraint(name, exists);
    return probeAnswered(answered, m_dm->lastError()) && exists;
}

// A failed count query counts as an unanswered probe and gives false.
bool SchemaUpgrade::tableHasRows(const QString &table)
{
    SingleQuery q(m_dm->connectionName(), QStringLiteral("select count(*) as N from ") + table);
    const bool answered = q.open();
    return probeAnswered(answered, q.lastError()) && q.value(QStringLiteral("N")).toInt() > 0;
}

// An existing column leaves *added false and succeeds, so reruns add nothing twice. If the probe
// goes unanswered, hasColumn reports the column absent, exec then refuses, and the step fails
// instead of altering the table.
bool SchemaUpgrade::addColumn(const QString &table, const QString &column, const QString &type, bool *added)
{
    if (added)
        *added = false;
    if (hasColumn(table, column))
        return true;
    if (!exec(QStringLiteral("ALTER TABLE %1 ADD %2 %3").arg(table, column, type)))
        return false;
    if (added)
        *added = true;
    return true;
}

// The statement and probe counters and the probe error start fresh on each run. After each step a
// recorded probe error overrides the step's result, and the first failure ends the loop;
// cds_Parametros is closed on every path.
bool SchemaUpgrade::run()
{
    VersaoSistema = QString::fromLatin1(VersaoPrograma);
    s_statementsRun = 0;
    s_probesRun = 0;
    m_probeError.clear();
    // The version is stamped last: a step that fails, or that met an
    // unanswered catalogue probe and may have skipped work, leaves the
    // database stamped as before, and the next start runs the upgrade again.
    bool done = true;
    // readVersion must come before the version-gated steps, and settingsDefaults before the steps
    // that use cds_Parametros without opening it.
    for (bool (SchemaUpgrade::*step)() : {&SchemaUpgrade::readVersion, &SchemaUpgrade::settingsColumns,
                                          &SchemaUpgrade::versionedSettingsColumns, &SchemaUpgrade::categories,
                                          &SchemaUpgrade::subcategories, &SchemaUpgrade::receipts,
                                          &SchemaUpgrade::images, &SchemaUpgrade::settingsDefaults,
                                          &SchemaUpgrade::builtInLogo, &SchemaUpgrade::logoPath,
                                          &SchemaUpgrade::language, &SchemaUpgrade::stampVersion}) {
        done = (this->*step)();
        if (!m_probeError.isEmpty()) {
            m_error = m_probeError;
            done = false;
        }
        if (!done)
            break;
    }
    m_dm->cds_Parametros->close();
    return done;
}

// When the apply reports no error text, the message names the dataset instead.
bool SchemaUpgrade::store(ClientDataSet *cds)
{
    if (cds->postAndApply())
        return true;
    m_error = cds->lastApplyError();
    if (m_error.isEmpty())
        m_error = QStringLiteral("%1: the change was not stored").arg(cds->objectName());
    return false;
}

// m_versao stays empty without RESERVA or with a text shorter than 12 characters; settingsColumns
// treats both as never stamped.
bool SchemaUpgrade::readVersion()
{
    // A settings table from before RESERVA has no stored version yet.
    m_versao.clear();
    if (!hasColumn(QStringLiteral("PARAMETROS"), QStringLiteral("RESERVA")))
        return true;
    SingleQuery *q = m_dm->qry_VersaoSiste.get();
    if (!q->open()) {
        m_error = q->lastError();
        return false;
    }
    m_versao = Reserva::VersaoBanco(q->value(QStringLiteral("RESERVA")).toString());
    q->close();
    return true;
}

// Column comments are written only when the column was just added, but the null fills also run on
// a never-stamped database. If an earlier run added FILTROS and stopped before filling it, the
// next run finds it present (added false) with m_versao empty, and the fill runs then; WHERE IS
// NULL keeps rows that are already filled.
bool SchemaUpgrade::settingsColumns()
{
    const QString T = QStringLiteral("PARAMETROS");
    // A database that never finished an upgrade may have stopped between
    // adding a column and filling it: fill what is still empty.
    const bool neverStamped = m_versao.isEmpty();
    bool added = false;

    if (!addColumn(T, QStringLiteral("CABECALHO"), QStringLiteral("VARCHAR(50)") + WIN1252, &added))
        return false;
    if (added && !exec(QStringLiteral("COMMENT ON COLUMN PARAMETROS.CABECALHO IS 'Cabeçalhos relatório e recibo'")))
        return false;
    if ((added || neverStamped)
        && !exec(QStringLiteral("UPDATE PARAMETROS SET CABECALHO = 'Velmora' WHERE CABECALHO IS NULL")))
        return false;

    if (!addColumn(T, QStringLiteral("FILTROS"), QStringLiteral("CHAR(29)") + WIN1252, &added))
        return false;
    if ((added || neverStamped)
        && !exec(QStringLiteral("UPDATE PARAMETROS SET FILTROS = ? WHERE FILTROS IS NULL"),
                 {QString::fromLatin1(FiltrosIniciais)}))
        return false;

    if (!addColumn(T, QStringLiteral("EMAILUSU"), QStringLiteral("VARCHAR(80)") + WIN1252, &added))
        return false;
    if (added && !exec(QStringLiteral("COMMENT ON COLUMN PARAMETROS.EMAILUSU IS "
                                      "'E-mail do usuário, de onde partem os pedidos de suporte'")))
        return false;

    if (!addColumn(T, QStringLiteral("BACKUP"), QStringLiteral("VARCHAR(100)") + WIN1252, &added))
        return false;
    if (added && !exec(QStringLiteral("COMMENT ON COLUMN PARAMETROS.BACKUP IS 'Local do Backup'")))
        return false;
    if (!addColumn(T, QStringLiteral("RESERVA"), QStringLiteral("VARCHAR(1000)") + WIN1252, &added))
        return false;
    if (added && !exec(QStringLiteral("COMMENT ON COLUMN PARAMETROS.RESERVA IS "
                                      "'Campo Reserva p/ qualquer inclusão posterior'")))
        return false;

    // These three get neither a comment nor a fill.
    if (!addColumn(T, QStringLiteral("IMAGKRV"), QStringLiteral("BLOB SUB_TYPE 0"))
        || !addColumn(T, QStringLiteral("IMAGUSU"), QStringLiteral("BLOB SUB_TYPE 0"))
        || !addColumn(T, QStringLiteral("IDIOMA"), QStringLiteral("CHAR(1)") + WIN1252))
        return false;

    // LOGOTIPO is dropped wherever it is still present.
    if (hasColumn(T, QStringLiteral("LOGOTIPO")) && !exec(QStringLiteral("ALTER TABLE PARAMETROS DROP LOGOTIPO")))
        return false;
    return true;
}

// Each gate is tested on its own, so one run can add several groups. addColumn skips columns
// already there and the fills touch only nulls, so a repeated group changes nothing.
bool SchemaUpgrade::versionedSettingsColumns()
{
    const QString T = QStringLiteral("PARAMETROS");
    if (storedVersionAtMost(QStringLiteral("2.39.00"))) {
        if (!addColumn(T, QStringLiteral("CONTAFIXAINICIAL"), QStringLiteral("INTEGER"))
            || !addColumn(T, QStringLiteral("CONTAFIXAFINAL"), QStringLiteral("INTEGER"))
            || !exec(QStringLiteral("UPDATE PARAMETROS SET CONTAFIXAINICIAL = 1 WHERE CONTAFIXAINICIAL IS NULL"))
            || !exec(QStringLiteral("UPDATE PARAMETROS SET CONTAFIXAFINAL = 1 WHERE CONTAFIXAFINAL IS NULL"))
            || !addColumn(T, QStringLiteral("LOCALIMAGEMKRV"), QStringLiteral("VARCHAR(200)") + WIN1252)
            || !addColumn(T, QStringLiteral("LOCALIMAGEMUSU"), QStringLiteral("VARCHAR(200)") + WIN1252))
            return false;
    }
    if (storedVersionAtMost(QStringLiteral("2.49.00")) && !addColumn(T, QStringLiteral("MOSTRASITE"), QStringLiteral("VARCHAR(1)")))
        return false;
    if (storedVersionAtMost(QStringLiteral("2.50.00"))
        && !addColumn(T, QStringLiteral("ESCONDEBOTOES"), QStringLiteral("VARCHAR(1)") + WIN1252))
        return false;
    if (storedVersionAtMost(QStringLiteral("2.51.00"))
        && !addColumn(T, QStringLiteral("ESCONDESENHA"), QStringLiteral("VARCHAR(1)") + WIN1252))
        return false;
    if (storedVersionAtMost(QStringLiteral("2.52.00"))
        && (!addColumn(T, QStringLiteral("SEQ_MOVIMENTO"), QStringLiteral("INTEGER"))
            || !addColumn(T, QStringLiteral("SEQ_RECIBO"), QStringLiteral("INTEGER"))))
        return false;
    if (storedVersionAtMost(QStringLiteral("2.69.00"))
        && !addColumn(T, QStringLiteral("CORRIGE_SEQUENCIAL"), QStringLiteral("VARCHAR(1)") + WIN1252))
        return false;
    return true;
}

// Replaces OCORRENCIA with CATEGORIA and renames its columns and the entry column that refers to
// it, each step guarded so a rerun resumes where a cut-short run stopped. CATEGORIA is first
// created with the OCO_ column names, which the copy and the renames below expect.
bool SchemaUpgrade::categories()
{
    if (!storedVersionAtMost(QStringLiteral("2.18.00")))
        return true;
    const QString CAT = QStringLiteral("CATEGORIA");
    const bool oldTable = hasColumn(QStringLiteral("OCORRENCIA"));
    if (!hasColumn(CAT)) {
        if (!exec(QStringLiteral("CREATE TABLE CATEGORIA (OCO_CODIGO INTEGER NOT NULL,"
                                 "OCO_NOME VARCHAR(100) CHARACTER SET WIN1252 COLLATE WIN1252, "
                                 "OCO_OBSERVACAO VARCHAR(200) CHARACTER SET WIN1252 COLLATE WIN1252)")))
            return false;
    }
    // The copy runs only while CATEGORIA still has OCO_CODIGO (not yet renamed) and holds no rows.
    if (oldTable) {
        // Copy once: a run cut short after the copy finds the rows there.
        if (hasColumn(CAT, QStringLiteral("OCO_CODIGO")) && !tableHasRows(CAT)
            && !exec(QStringLiteral("INSERT INTO CATEGORIA SELECT * FROM OCORRENCIA")))
            return false;
        // MOVIMENTO's constraint FK_MOVIMENTO1 is dropped before OCORRENCIA itself is.
        if (hasConstraint(QStringLiteral("FK_MOVIMENTO1"))
            && !exec(QStringLiteral("ALTER TABLE MOVIMENTO DROP CONSTRAINT FK_MOVIMENTO1")))
            return false;
        if (!exec(QStringLiteral("DROP TABLE OCORRENCIA")))
            return false;
    }
    const QStringList from = {QStringLiteral("OCO_CODIGO"), QStringLiteral("OCO_NOME"), QStringLiteral("OCO_OBSERVACAO")};
    const QStringList to = {QStringLiteral("CAT_CODIGO"), QStringLiteral("CAT_NOME"), QStringLiteral("CAT_OBSERVACAO")};
    for (int i = 0; i < from.size(); ++i) {
        if (hasColumn(CAT, from[i]) && !exec(QStringLiteral("ALTER TABLE CATEGORIA ALTER %1 TO %2").arg(from[i], to[i])))
            return false;
    }
    if (hasColumn(QStringLiteral("MOVIMENTO"), QStringLiteral("MOV_CODOCO"))
        && !exec(QStringLiteral("ALTER TABLE MOVIMENTO ALTER MOV_CODOCO TO MOV_CODCAT")))
        return false;
    if (!hasConstraint(QStringLiteral("PK_CATEGORIA"))
        && !exec(QStringLiteral("ALTER TABLE CATEGORIA ADD CONSTRAINT PK_CATEGORIA PRIMARY KEY (CAT_CODIGO)")))
        return false;
    // The new constraint reuses the index name FK_MOVIMENTO1.
    if (!hasConstraint(QStringLiteral("FK_MOVIMENTO_1"))
        && !exec(QStringLiteral("ALTER TABLE MOVIMENTO add constraint FK_MOVIMENTO_1 foreign key (MOV_CODCAT) "
                                "references CATEGORIA(CAT_CODIGO) using index FK_MOVIMENTO1")))
        return false;

    // The row that stands for "no category" comes first by code.
    ClientDataSet *cds = m_dm->cds_CategoriaCadastra;
    if (!cds->open()) {
        m_error = cds->lastError();
        return false;
    }
    // Only the first row is checked. An empty table, or one whose first code is not 0, gets the
    // code-0 row, named in Portuguese; language() can still rename it.
    if (cds->isEmpty() || cds->asInteger(QStringLiteral("CAT_CODIGO")) != 0) {
        cds->append();
        cds->setValue(QStringLiteral("CAT_CODIGO"), 0);
        cds->setValue(QStringLiteral("CAT_NOME"), SchemaUpgradeTexts::CategoriaPadrao.em(QStringLiteral("P")));
        cds->setValue(QStringLiteral("CAT_OBSERVACAO"), QStringLiteral(""));
        if (!store(cds)) {
            cds->close();
            return false;
        }
    }
    cds->close();
    return true;
}

bool SchemaUpgrade::subcategories()
{
    if (!storedVersionAtMost(QStringLiteral("2.18.00")))
        return true;
    const QString MOV = QStringLiteral("MOVIMENTO");
    if (!hasColumn(QStringLiteral("SUBCATEGORIA"))
        && !exec(QStringLiteral("CREATE TABLE SUBCATEGORIA (SUB_CODIGO INTEGER NOT NULL,"
                                "SUB_NOME VARCHAR(100) CHARACTER SET WIN1252 COLLATE WIN1252, "
                                "SUB_OBSERVACAO VARCHAR(200) CHARACTER SET WIN1252 COLLATE WIN1252)")))
        return false;
    if (!hasConstraint(QStringLiteral("PK_SUBCATEGORIA"))
        && !exec(QStringLiteral("ALTER TABLE SUBCATEGORIA ADD CONSTRAINT PK_SUBCATEGORIA PRIMARY KEY (SUB_CODIGO)")))
        return false;
    {
        // Adds the code-0 subcategory only when the count finds none.
        SingleQuery q(m_dm->connectionName(), QStringLiteral("select count(*) as N from SUBCATEGORIA where SUB_CODIGO = 0"));
        if (!q.open()) {
            m_error = q.lastError();
            return false;
        }
        if (q.value(QStringLiteral("N")).toInt() == 0
            && !exec(QStringLiteral("INSERT INTO SUBCATEGORIA (SUB_CODIGO, SUB_NOME, SUB_OBSERVACAO) VALUES (0, ?, '')"),
                     {SchemaUpgradeTexts::SubCategoriaPadrao.em(QStringLiteral("P"))}))
            return false;
    }
    if (!addColumn(MOV, QStringLiteral("MOV_SUBCAT"), QStringLiteral("INTEGER")))
        return false;
    if (hasColumn(MOV, QStringLiteral("MOV_VALMOV")) && !exec(QStringLiteral("ALTER TABLE MOVIMENTO ALTER MOV_VALMOV TO MOV_VALREA")))
        return false;
    if (!addColumn(MOV, QStringLiteral("MOV_VALPRE"), QStringLiteral("NUMERIC(14,2)"))
        || !addColumn(MOV, QStringLiteral("MOV_DATEFE"), QStringLiteral("DATE"))
        || !addColumn(MOV, QStringLiteral("MOV_BAIXADO"), QStringLiteral("CHAR(1)") + WIN1252))
        return false;
    // Entries from before subcategories: each gets its dates, planned value
    // and posted flag once; the subcategory marks the ones already done.
    if (!exec(QStringLiteral("UPDATE MOVIMENTO SET MOV_DATEFE = MOV_DATMOV, MOV_VALPRE = MOV_VALREA, "
                             "MOV_BAIXADO = 'S', MOV_SUBCAT = 0 WHERE MOV_SUBCAT IS NULL")))
        return false;
    if (!hasConstraint(QStringLiteral("FK_MOVIMENTO_2"))
        && !exec(QStringLiteral("ALTER TABLE MOVIMENTO add constraint FK_MOVIMENTO_2 foreign key (MOV_SUBCAT) "
                                "references SUBCATEGORIA(SUB_CODIGO) using index FK_MOVIMENTO2")))
        return false;
    const QStringList order = {
        QStringLiteral("MOV_CODCON"), QStringLiteral("MOV_DATMOV"), QStringLiteral("MOV_DATEFE"),
        QStringLiteral("MOV_SUBCAT"), QStringLiteral("MOV_CODCAT"), QStringLiteral("MOV_DESMOV"),
        QStringLiteral("MOV_VALREA"), QStringLiteral("MOV_DEBCRE"), QStringLiteral("MOV_SALDO"),
        QStringLiteral("MOV_OBSERVACAO"), QStringLiteral("MOV_SEQUE"), QStringLiteral("MOV_VALPRE"),
        QStringLiteral("MOV_BAIXADO")};
    // Sets MOVIMENTO's column positions 1 to 13 in the listed order each time this gated step
    // runs; the positions are absolute, so repeating them changes nothing.
    for (int i = 0; i < order.size(); ++i) {
        if (!exec(QStringLiteral("ALTER TABLE MOVIMENTO ALTER %1 POSITION %2").arg(order[i]).arg(i + 1)))
            return false;
    }
    return true;
}

bool SchemaUpgrade::receipts()
{
    if (!storedVersionAtMost(QStringLiteral("2.18.00")))
        return true;
    const QString REC = QStringLiteral("RECIBO");
    if (!hasColumn(REC) && !exec(QStringLiteral("CREATE TABLE RECIBO (REC_SEQUEN INTEGER NOT NULL)")))
        return false;
    const QList<QPair<QString, QString>> columns = {
        {QStringLiteral("REC_DATA"), QStringLiteral("DATE NOT NULL")},
        {QStringLiteral("REC_VALOR"), QStringLiteral("NUMERIC(14,2) NOT NULL")},
        {QStringLiteral("REC_RECEBEMOS"), QStringLiteral("VARCHAR(160) NOT NULL")},
        {QStringLiteral("REC_REFERENTE"), QStringLiteral("VARCHAR(160) NOT NULL")},
        {QStringLiteral("REC_CIDADE"), QStringLiteral("VARCHAR(40) NOT NULL")},
        {QStringLiteral("REC_OBSERVACAO"), QStringLiteral("VARCHAR(40)")},
        {QStringLiteral("REC_EMITENTE"), QStringLiteral("VARCHAR(160)")}};
    // addColumn adds only the missing ones, so a table created just above gets all seven columns
    // and an existing one only the rest.
    for (const auto &c : columns)
        if (!addColumn(REC, c.first, c.second))
            return false;
    if (!hasConstraint(QStringLiteral("PK_RECIBO"))
        && !exec(QStringLiteral("ALTER TABLE RECIBO ADD CONSTRAINT PK_RECIBO PRIMARY KEY (REC_SEQUEN)")))
        return false;
    return true;
}

bool SchemaUpgrade::images()
{
    if (!storedVersionAtMost(QStringLiteral("2.18.00")))
        return true;
    // Four numbered image and note pairs per entry, then two extra value lines and four pairs per
    // receipt.
    for (int i = 1; i <= 4; ++i) {
        if (!addColumn(QStringLiteral("MOVIMENTO"), QStringLiteral("MOV_IMAGEM%1").arg(i), QStringLiteral("BLOB SUB_TYPE 0"))
            || !addColumn(QStringLiteral("MOVIMENTO"), QStringLiteral("MOV_OBSIMG%1").arg(i), QStringLiteral("VARCHAR(100)")))
            return false;
    }
    if (!addColumn(QStringLiteral("RECIBO"), QStringLiteral("REC_VALEX1"), QStringLiteral("VARCHAR(80)"))
        || !addColumn(QStringLiteral("RECIBO"), QStringLiteral("REC_VALEX2"), QStringLiteral("VARCHAR(80)")))
        return false;
    for (int i = 1; i <= 4; ++i) {
        if (!addColumn(QStringLiteral("RECIBO"), QStringLiteral("REC_IMAGEM%1").arg(i), QStringLiteral("BLOB SUB_TYPE 0"))
            || !addColumn(QStringLiteral("RECIBO"), QStringLiteral("REC_OBSIMG%1").arg(i), QStringLiteral("VARCHAR(100)")))
            return false;
    }
    return true;
}

// Reopens cds_Parametros so it shows the columns added above; the later steps use it as opened
// here. Nothing changes when the stored version equals the program's, when the table has no row,
// or when a newer program stamped it. Otherwise null flags get defaults, and sequence fields
// reading 0 take the current entry and receipt numbers.
bool SchemaUpgrade::settingsDefaults()
{
    ClientDataSet *cds = m_dm->cds_Parametros;
    cds->close();
    if (!cds->open()) {
        m_error = cds->lastError();
        return false;
    }
    if (m_versao == QLatin1String(VersaoPrograma) || cds->isEmpty())
        return true;
    // A database a newer program already upgraded keeps its own values.
    if (isVersionText(m_versao) && m_versao > QLatin1String(VersaoPrograma))
        return true;

    qint64 seqMovimento = 0, seqRecibo = 0;
    {
        SingleQuery *q = m_dm->qry_Sequencial.get();
        if (!q->open()) {
            m_error = q->lastError();
            return false;
        }
        seqMovimento = q->value(QStringLiteral("SEQUENCIAL")).toLongLong();
        q->close();
        SingleQuery r(m_dm->connectionName(),
                      QStringLiteral("select MAX(REC_SEQUEN) as SEQUENCIAL, COUNT(*) as QTDREG from RECIBO"));
        if (!r.open()) {
            m_error = r.lastError();
            return false;
        }
        // With no receipts the maximum is null, which becomes 0.
        seqRecibo = r.value(QStringLiteral("SEQUENCIAL")).toLongLong();
    }

    cds->edit();
    if (cds->isNull(QStringLiteral("MOSTRASITE")))
        cds->setValue(QStringLiteral("MOSTRASITE"), QStringLiteral("S"));
    if (cds->isNull(QStringLiteral("ESCONDEBOTOES")))
        cds->setValue(QStringLiteral("ESCONDEBOTOES"), QStringLiteral("S"));
    if (cds->isNull(QStringLiteral("CORRIGE_SEQUENCIAL")))
        cds->setValue(QStringLiteral("CORRIGE_SEQUENCIAL"), QStringLiteral("N"));
    if (cds->asInteger(QStringLiteral("SEQ_MOVIMENTO")) == 0)
        cds->setValue(QStringLiteral("SEQ_MOVIMENTO"), seqMovimento);
    if (cds->asInteger(QStringLiteral("SEQ_RECIBO")) == 0)
        cds->setValue(QStringLiteral("SEQ_RECIBO"), seqRecibo);
    return store(cds);
}

// Skips in the same cases as settingsDefaults, and stores nothing when reservaComVersao returns
// the text unchanged.
bool SchemaUpgrade::stampVersion()
{
    ClientDataSet *cds = m_dm->cds_Parametros;
    if (cds->isEmpty() || m_versao == QLatin1String(VersaoPrograma))
        return true;
    if (isVersionText(m_versao) && m_versao > QLatin1String(VersaoPrograma))
        return true;
    const QString reserva = cds->asString(QStringLiteral("RESERVA"));
    const QString novo = reservaComVersao(reserva, QString::fromLatin1(VersaoPrograma));
    if (novo == reserva)
        return true;
    cds->edit();
    cds->setValue(QStringLiteral("RESERVA"), novo);
    return store(cds);
}

// Loads the logo file into IMAGKRV only while that column is empty; a missing, unreadable or empty
// file leaves it empty without failing the run.
bool SchemaUpgrade::builtInLogo()
{
    ClientDataSet *cds = m_dm->cds_Parametros;
    if (cds->isEmpty() || !cds->value(QStringLiteral("IMAGKRV")).toByteArray().isEmpty())
        return true;
    QFile file(PastaPrograma + QLatin1String(LogoEmbutido));
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return true;
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        return true;
    cds->edit();
    cds->setValue(QStringLiteral("IMAGKRV"), bytes);
    return store(cds);
}

// Rewrites LOCALIMAGEMKRV whenever it differs from the path in the current program folder, e.g.
// after the program folder has changed.
bool SchemaUpgrade::logoPath()
{
    ClientDataSet *cds = m_dm->cds_Parametros;
    if (cds->isEmpty())
        return true;
    const QString path = PastaPrograma + QLatin1String(LogoEmbutido);
    if (cds->asString(QStringLiteral("LOCALIMAGEMKRV")).trimmed() == path.trimmed())
        return true;
    cds->edit();
    cds->setValue(QStringLiteral("LOCALIMAGEMKRV"), path);
    return store(cds);
}

// Sets a blank IDIOMA once from the system language, then sets IdiomaAtual from the stored code,
// or "P" when that is blank or there is no settings row.
bool SchemaUpgrade::language()
{
    ClientDataSet *cds = m_dm->cds_Parametros;
    if (!cds->isEmpty() && cds->asString(QStringLiteral("IDIOMA")).trimmed().isEmpty()) {
        const QString code = idiomaDoSistema(m_systemLanguage);
        // The rows are renamed before the language is stored: a refused
        // rename leaves the language empty, so the next start tries again.
        if (code != QLatin1String("P")) {
            // Only a row that still holds the shipped name takes the name
            // of the new language.
            auto rename = [&](ClientDataSet *set, const QString &codeField, const QString &nameField,
                              bool onlyCodeZero, const TextoIdiomas &names) {
                // Tests the row that is current after opening. For categories and subcategories it
                // must have code 0; for accounts any such row qualifies. It is renamed only while
                // its trimmed name equals the shipped Portuguese name: on an English system, a
                // category 0 still named CategoriaPadrao.p takes CategoriaPadrao's English text.
                if (!set->open()) {
                    m_error = set->lastError();
                    return false;
                }
                const QString name = names.em(code);
                if (!name.isEmpty() && !set->isEmpty() && (!onlyCodeZero || set->asInteger(codeField) == 0)
                    && set->asString(nameField).trimmed() == QString::fromUtf8(names.p)) {
                    set->edit();
                    set->setValue(nameField, name);
                    if (!store(set)) {
                        set->close();
                        return false;
                    }
                }
                set->close();
                return true;
            };
            using namespace SchemaUpgradeTexts;
            if (!rename(m_dm->cds_CategoriaCadastra, QStringLiteral("CAT_CODIGO"), QStringLiteral("CAT_NOME"),
                        true, CategoriaPadrao)
                || !rename(m_dm->cds_SubCategoriaCadastra, QStringLiteral("SUB_CODIGO"), QStringLiteral("SUB_NOME"),
                           true, SubCategoriaPadrao)
                || !rename(m_dm->cds_ContaCadastra, QStringLiteral("CON_CODIGO"), QStringLiteral("CON_NOME"),
                           false, ContaPadrao))
                return false;
        }
        cds->edit();
        cds->setValue(QStringLiteral("IDIOMA"), code);
        if (!store(cds))
            return false;
    }
    const QString idioma = cds->isEmpty() ? QString() : cds->asString(QStringLiteral("IDIOMA")).trimmed();
    IdiomaAtual = idioma.isEmpty() ? QStringLiteral("P") : idioma;
    return true;
}
