// The registers' rules without windows: the code a user typed, the checks of
// a save, the sort order in words and the question whether entries use a
// code.

#include "core/cadastro.h"
#include "core/cadastrotexts.h"
#include "core/globals.h"
#include "tests/helpers/modulodados.h"

#include <QDate>
#include <QTest>

class TestRegrasCadastro : public QObject
{
    Q_OBJECT

private slots:
    void leCodigo_data();
    void leCodigo();
    void validaCadastro_data();
    void validaCadastro();
    void ordemPorTitulo_data();
    void ordemPorTitulo();
    void sentidoDoClique_data();
    void sentidoDoClique();
    void codigoUsadoEmMovimento_data();
    void codigoUsadoEmMovimento();
    void sqlPesquisa();
};

void TestRegrasCadastro::leCodigo_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("valido");
    QTest::addColumn<int>("codigo");
    // Surrounding blanks are trimmed, and the top of the range is 2147483647, the largest 32-bit
    // int; one more, or any longer run of digits, is refused.
    QTest::newRow("digitos") << "42" << true << 42;
    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("brancos em volta") << " 17 " << true << 17;
    QTest::newRow("maior de 32 bits") << "2147483647" << true << 2147483647;
    QTest::newRow("alem de 32 bits") << "2147483648" << false << 0;
    QTest::newRow("onze digitos") << "99999999999" << false << 0;
    QTest::newRow("vinte digitos") << "99999999999999999999" << false << 0;
    QTest::newRow("vazio") << "" << false << 0;
    QTest::newRow("colado com letras") << "12AB" << false << 0;
    // A sign, a decimal comma or letters glued to the digits make the whole text invalid.
    QTest::newRow("negativo") << "-5" << false << 0;
    QTest::newRow("sinal") << "+5" << false << 0;
    QTest::newRow("decimal") << "1,5" << false << 0;
}

void TestRegrasCadastro::leCodigo()
{
    QFETCH(QString, texto);
    QFETCH(bool, valido);
    QFETCH(int, codigo);
    // -1 shows whether a value was written; it is only compared when the text is valid.
    int lido = -1;
    QCOMPARE(LeCodigoCadastro(texto, &lido), valido);
    if (valido)
        QCOMPARE(lido, codigo);
}

void TestRegrasCadastro::validaCadastro_data()
{
    // Registers by number: 0 is the account, 1 the category, 2 the subcategory. An empty error
    // means the save is valid.
    QTest::addColumn<int>("registro");
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("erro"); // empty: valid
    const QString contaP = QStringLiteral("Código ou Nome da Conta Inválido");
    // The category and subcategory messages break the line with \r; the account message has none.
    const QString categoriaP = QStringLiteral("Código ou Nome da\rCategoria Inválida");
    const QString subP = QStringLiteral("Código ou Nome da\rSubcategoría Inválida");
    QTest::newRow("conta valida") << 0 << "3" << "BANCO" << "P" << "";
    // Code 0 is refused for accounts but passes for categories and subcategories.
    QTest::newRow("conta zero") << 0 << "0" << "BANCO" << "P" << contaP;
    QTest::newRow("conta sem codigo") << 0 << "" << "BANCO" << "P" << contaP;
    QTest::newRow("conta sem nome") << 0 << "3" << "" << "P" << contaP;
    QTest::newRow("conta em ingles") << 0 << "0" << "X" << "I" << "Invalid Code or Description";
    QTest::newRow("categoria zero passa") << 1 << "0" << "X" << "P" << "";
    QTest::newRow("categoria sem nome") << 1 << "4" << "" << "P" << categoriaP;
    QTest::newRow("categoria em espanhol") << 1 << "" << "X" << "E" << "Código o Descripción No Válida";
    QTest::newRow("subcategoria zero passa") << 2 << "0" << "X" << "P" << "";
    QTest::newRow("subcategoria sem codigo") << 2 << "" << "X" << "P" << subP;
    // Eleven digits exceed the 32-bit range, so the code counts as invalid here as well.
    QTest::newRow("subcategoria fora de 32 bits") << 2 << "99999999999" << "X" << "T"
                                                  << "Codice o Descrizione Non Valido";
    // "1O" ends with the letter O, not a zero, and is refused.
    QTest::newRow("conta colada") << 0 << "1O" << "X" << "F" << "Code ou Description Non Valide";
}

void TestRegrasCadastro::validaCadastro()
{
    QFETCH(int, registro);
    QFETCH(QString, codigo);
    QFETCH(QString, nome);
    QFETCH(QString, idioma);
    QFETCH(QString, erro);
    int lido = -1;
    QString texto;
    QCOMPARE(ValidaCadastro(TipoCadastro(registro), codigo, nome, idioma, &lido, &texto), erro.isEmpty());
    QCOMPARE(texto, erro);
    // On success the code read equals the digits' value, zero included.
    if (erro.isEmpty())
        QCOMPARE(lido, codigo.toInt());
}

void TestRegrasCadastro::ordemPorTitulo_data()
{
    QTest::addColumn<int>("registro");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("ordem");
    // A title ending in "<" gives descending order and ">" ascending. The word before it picks the
    // field, in the given language, for the given register.
    QTest::newRow("conta P desc") << 0 << "CONTA <" << "P" << "Ordem Decrescente de Conta";
    QTest::newRow("conta P asc") << 0 << "CONTA >" << "P" << "Ordem Crescente de Conta";
    QTest::newRow("nome P asc") << 0 << "DESCRIÇÃO >" << "P" << "Ordem Crescente de Descrição";
    QTest::newRow("obs P desc") << 0 << "OBSERVAÇÃO <" << "P" << "Ordem Decrescente de Observação";
    QTest::newRow("conta T asc") << 0 << "CONTO >" << "T" << "Conto in Ordine Crescente";
    QTest::newRow("conta T obs desc irregular") << 0 << "COMMENTO <" << "T" << "Commento in ordine Decrescente";
    QTest::newRow("categoria T obs desc") << 1 << "COMMENTO <" << "T" << "Commento in Ordine Decrescente";
    QTest::newRow("categoria E obs desc irregular") << 1 << "OBSERVACIÓN <" << "E"
                                                    << "Observación en Orden Dscendente";
    QTest::newRow("subcategoria E obs desc") << 2 << "OBSERVACIÓN <" << "E" << "Observación en Orden Descendente";
    // COMPTE must be recognised before the shorter COM that opens COMMENTAIRE.
    QTest::newRow("conta F: COMPTE antes de COM") << 0 << "COMPTE <" << "F" << "Compte en Ordre Décroissant";
    QTest::newRow("conta F obs") << 0 << "COMMENTAIRE >" << "F" << "Commentaire en Ordre Croissant";
    QTest::newRow("conta I nota") << 0 << "NOTE >" << "I" << "Note in Ascending Order";
    QTest::newRow("categoria F codigo") << 1 << "CATÉGORIE >" << "F" << "Catégorie en Ordre Croissant";
    QTest::newRow("categoria P codigo desc") << 1 << "CATEG. <" << "P" << "Ordem Decrescente de Categoria";
    QTest::newRow("subcategoria T codigo") << 2 << "SOTTOCAT. <" << "T" << "Sottocategoria in Ordine Decrescente";
    QTest::newRow("subcategoria F codigo") << 2 << "SOUS-CAT >" << "F" << "Sous-catégorie en Ordre Croissant";
    // The circumflex in OBSERVAÇÂO is still recognised as the observation field.
    QTest::newRow("subcategoria P obs com acento trocado") << 2 << "OBSERVAÇÂO >" << "P"
                                                           << "Ordem Crescente de Observação";
    QTest::newRow("nome T desc") << 2 << "DESCRIZIONE <" << "T" << "Descrizione in Ordine Decrescente";
    // An unknown word gives a null string.
    QTest::newRow("sem palavra conhecida") << 0 << "XYZ >" << "P" << QString();
}

void TestRegrasCadastro::ordemPorTitulo()
{
    QFETCH(int, registro);
    QFETCH(QString, titulo);
    QFETCH(QString, idioma);
    QFETCH(QString, ordem);
    const QString obtido = OrdemPorTitulo(TipoCadastro(registro), titulo, idioma);
    QCOMPARE(obtido, ordem);
    // QString equality treats null and empty alike, so nullness is compared on its own.
    QCOMPARE(obtido.isNull(), ordem.isNull());
}

void TestRegrasCadastro::sentidoDoClique_data()
{
    QTest::addColumn<int>("registro");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("ordem");
    QTest::addColumn<QString>("indice");
    QTest::addColumn<bool>("decrescente");
    // Clicking the code column right after opening, with no index yet and the order
    // CON_CODIGO_ASC, sorts descending.
    QTest::newRow("codigo logo ao abrir") << 0 << "CON_CODIGO" << "CON_CODIGO_ASC" << "" << true;
    // Clicking a column already descending sorts ascending, and clicking a different column also
    // starts ascending.
    QTest::newRow("codigo depois de decrescente") << 0 << "CON_CODIGO" << "CON_CODIGO_DESC" << "CON_CODIGO_DESC"
                                                  << false;
    QTest::newRow("nome depois do codigo") << 0 << "CON_NOME" << "CON_CODIGO_ASC" << "" << false;
    // Clicking the name column while its ascending index is active sorts descending.
    QTest::newRow("nome crescente ativo") << 0 << "CON_NOME" << "CON_NOME_ASC" << "CON_NOME_ASC" << true;
    QTest::newRow("codigo depois do nome") << 0 << "CON_CODIGO" << "CON_NOME_DESC" << "CON_NOME_DESC" << false;
    QTest::newRow("categoria codigo ao abrir") << 1 << "CAT_CODIGO" << "CAT_CODIGO_ASC" << "" << true;
    QTest::newRow("subcategoria obs crescente") << 2 << "SUB_OBSERVACAO" << "SUB_OBSERVACAO_ASC"
                                                << "SUB_OBSERVACAO_ASC" << true;
}

void TestRegrasCadastro::sentidoDoClique()
{
    QFETCH(int, registro);
    QFETCH(QString, campo);
    QFETCH(QString, ordem);
    QFETCH(QString, indice);
    QFETCH(bool, decrescente);
    QCOMPARE(TituloOrdenaDecrescente(TipoCadastro(registro), campo, ordem, indice), decrescente);
}

void TestRegrasCadastro::codigoUsadoEmMovimento_data()
{
    QTest::addColumn<int>("registro");
    QTest::newRow("contas") << 0;
    QTest::newRow("categorias") << 1;
    QTest::newRow("subcategorias") << 2;
}

void TestRegrasCadastro::codigoUsadoEmMovimento()
{
    QFETCH(int, registro);
    const TipoCadastro tipo = TipoCadastro(registro);
    ModuloDados m;
    QVERIFY(m.cria());
    // Code 12 is added to CATEGORIA and SUBCATEGORIA before the movement that refers to it is
    // inserted.
    for (const char *tabela : {"CATEGORIA", "SUBCATEGORIA"}) {
        const QString prefixo = QLatin1String(tabela) == QLatin1String("CATEGORIA") ? QStringLiteral("CAT")
                                                                                      : QStringLiteral("SUB");
        QVERIFY(m.executa(QStringLiteral("insert into %1 (%2_CODIGO, %2_NOME) values (?, ?)").arg(tabela, prefixo),
                          {12, QStringLiteral("X")}));
    }
    // An entry on 12 in the register's own column only; the others hold 0,
    // so a check against the wrong column finds nothing.
    const int conta = tipo == TipoCadastro::Conta ? 12 : 0;
    const int categoria = tipo == TipoCadastro::Categoria ? 12 : 0;
    const int sub = tipo == TipoCadastro::SubCategoria ? 12 : 0;
    QVERIFY(m.executa(QStringLiteral("insert into MOVIMENTO (MOV_CODCON, MOV_DATMOV, MOV_CODCAT, MOV_SUBCAT, "
                                     "MOV_DESMOV, MOV_VALREA, MOV_DEBCRE, MOV_SEQUE) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                      {conta, QDate(2026, 1, 2), categoria, sub, QStringLiteral("X"), 1, QStringLiteral("C"), 1}));
    bool usado = false;
    QString erro;
    // A true return means the query ran; whether the code is used comes back through usado.
    QVERIFY(CodigoUsadoEmMovimento(m.dm->connectionName(), tipo, 12, &usado, &erro));
    QVERIFY(usado);
    // Code 1 appears in no column of the movement, so it is unused and no error is set.
    QVERIFY(CodigoUsadoEmMovimento(m.dm->connectionName(), tipo, 1, &usado, &erro));
    QVERIFY(!usado);
    QVERIFY(erro.isEmpty());
}

void TestRegrasCadastro::sqlPesquisa()
{
    // Both the name and the parameter are cast to UTF8 varchar before LIKE, and the list is
    // ordered by name.
    QCOMPARE(SqlPesquisa(QStringLiteral("1")),
             QStringLiteral("Select CON_CODIGO AS CODIGO, CON_NOME AS NOME From CONTA Where cast(CON_NOME as "
                            "varchar(100) character set UTF8) like cast(:N as varchar(8191) character set UTF8) "
                            "Order By CON_NOME"));
    QVERIFY(SqlPesquisa(QStringLiteral("2")).contains(QStringLiteral("From CATEGORIA Where cast(CAT_NOME as")));
    QVERIFY(SqlPesquisa(QStringLiteral("3")).contains(QStringLiteral("From SUBCATEGORIA Where cast(SUB_NOME as")));
    // A kind outside "1" to "3" gives an empty statement.
    QVERIFY(SqlPesquisa(QStringLiteral("4")).isEmpty());
}

QTEST_GUILESS_MAIN(TestRegrasCadastro)
#include "tst_regrascadastro.moc"
