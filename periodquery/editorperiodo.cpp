/*
 * Holds the logic of the period query's in-place entry editor, apart from its window. LinhaAtual
 * reads the listing's current row, and CamposDaLinha turns it into the texts the fields show. The
 * Checa* functions check one code field on Enter, and VerificaGravacao runs the save's checks in
 * order. Parcelas, MontaGravacao and Grava then build the entries and hand the write to
 * Lancamento::Grava. Every register look-up goes through the Pesquisador the caller passes in, and
 * PesquisadorDoBanco builds one from the data module's queries. Each text comes from a language
 * table through Texto, which falls back to Portuguese.
 */
#include "periodquery/editorperiodo.h"

#include "core/dmprincipal.h"
#include "core/formatavalor.h"
#include "entries/lancamentotexts.h"
#include "periodquery/editorperiodotexts.h"
#include "platform/clientdataset.h"

namespace EditorPeriodo {

using namespace EditorPeriodoTexts;

QString Texto(const TextoIdiomas &t, const QString &idioma)
{
    // A null result means the language has no text of its own, so the Portuguese column is used;
    // an empty but non-null text is returned as it is.
    const QString s = t.em(idioma);
    return s.isNull() ? QString::fromUtf8(t.p) : s;
}

namespace {

// Fields are compared with this by exact text, so "00" or " 0" do not count as zero.
const QString Zero = QStringLiteral("0");

std::optional<int> codigo(const QString &texto)
{
    // Trims before converting; no value means the text is not a whole number, and callers treat
    // that as a code that is not registered.
    return Lancamento::CodigoInteiro(texto.trimmed());
}

Money valorDoCampo(const QString &texto, bool *ok)
{
    // An unreadable amount gives a zero Money with *ok false, so callers must check ok before
    // trusting the value.
    const std::optional<Money> v = Lancamento::ValorDigitado(texto);
    *ok = v.has_value();
    return v.value_or(Money());
}

bool palavraDe(const QString &texto, const TextoIdiomas &t)
{
    // Accepts the word in any of the five language columns and skips null cells, so a box word
    // still matches after the language changes.
    for (const char *s : {t.p, t.i, t.e, t.f, t.t})
        if (s && texto == QString::fromUtf8(s))
            return true;
    return false;
}

// A stored letter and the box's word say the same.
bool mesmoDebitoCredito(const QString &letra, const QString &palavra)
{
    // For a stored 'D' the box word must contain "BIT"; any other letter is taken as credit and
    // needs "DIT". Both tests are case-sensitive substring searches.
    if (letra == QLatin1String("D"))
        return palavra.contains(QLatin1String("BIT"));
    return palavra.contains(QLatin1String("DIT"));
}

bool mesmoBaixado(const QString &letra, const QString &palavra)
{
    // A stored 'S' needs the yes word in any language; any other letter needs the no word.
    if (letra == QLatin1String("S"))
        return palavraDe(palavra, LancamentoTexts::Sim);
    return palavraDe(palavra, LancamentoTexts::Nao);
}

Verificacao recusa(int mensagem, Campo foco, const QString &idioma)
{
    Verificacao v;
    v.resultado = Verificacao::Recusa;
    v.mensagem = mensagem;
    // mensagem counts from 1, so message 1 is MensagensGravacao[0].
    v.texto = Texto(MensagensGravacao[mensagem - 1], idioma);
    v.foco = foco;
    return v;
}

} // namespace

Linha LinhaAtual(const ClientDataSet *d)
{
    Linha l;
    // Returns a Linha with existe false when there is no dataset, it is closed or empty, or it has
    // no current record; callers check existe before comparing with the row.
    if (!d || !d->isActive() || d->isEmpty() || d->recNo() < 0)
        return l;
    l.existe = true;
    l.sequencia = d->asInteger(QStringLiteral("MOV_SEQUE"));
    l.conta = int(d->asInteger(QStringLiteral("MOV_CODCON")));
    l.dataMovimento = d->value(QStringLiteral("MOV_DATMOV")).toDate();
    l.dataEfetivacao = d->value(QStringLiteral("MOV_DATEFE")).toDate();
    l.subCategoria = int(d->asInteger(QStringLiteral("MOV_SUBCAT")));
    l.categoria = int(d->asInteger(QStringLiteral("MOV_CODCAT")));
    l.descricao = d->asString(QStringLiteral("MOV_DESMOV"));
    // Amounts are read as scaled integers and taken as cents.
    l.valorPrevisto = Money::fromCents(d->asScaled(QStringLiteral("MOV_VALPRE")));
    l.valorRealizado = Money::fromCents(d->asScaled(QStringLiteral("MOV_VALREA")));
    // The two letters are trimmed so that they compare exactly with "D" and "S".
    l.debitoCredito = d->asString(QStringLiteral("MOV_DEBCRE")).trimmed();
    l.baixado = d->asString(QStringLiteral("MOV_BAIXADO")).trimmed();
    l.observacao = d->asString(QStringLiteral("MOV_OBSERVACAO"));
    return l;
}

Campos CamposDaLinha(const Linha &l, const QString &idioma)
{
    Campos c;
    c.conta = QString::number(l.conta);
    c.dataMovimento = l.dataMovimento;
    c.dataEfetivacao = l.dataEfetivacao;
    // A change always starts with an instalment count of "1".
    c.parcelas = QStringLiteral("1");
    c.subCategoria = QString::number(l.subCategoria);
    c.categoria = QString::number(l.categoria);
    c.descricao = l.descricao;
    c.valorPrevisto = l.valorPrevisto.toString(Money::Plain);
    c.valorRealizado = l.valorRealizado.toString(Money::Plain);
    // Any letter other than "D" shows the credit word, and any letter other than "S" shows the no
    // word.
    c.debitoCredito = Texto(l.debitoCredito == QLatin1String("D") ? LancamentoTexts::Debito
                                                                  : LancamentoTexts::Credito,
                            idioma);
    c.baixado = Texto(l.baixado == QLatin1String("S") ? LancamentoTexts::Sim : LancamentoTexts::Nao, idioma);
    c.observacao = l.observacao;
    return c;
}

Pesquisador PesquisadorDoBanco(TdmPrincipal *dm)
{
    // The closure keeps dm by pointer, so the data module must outlive the Pesquisador. Each call
    // sets the parameter on one query per register and reopens it.
    return [dm](Cadastro cadastro, int cod) {
        Pesquisa p;
        SingleQuery *q = nullptr;
        QString parametro, nome;
        switch (cadastro) {
        case Cadastro::Conta:
            q = dm->qry_ContaMovimentoPesquisa.get();
            parametro = QStringLiteral("CODCON");
            nome = QStringLiteral("CON_NOME");
            break;
        case Cadastro::SubCategoria:
            q = dm->qry_SubCategoriaMovimentoPesquisa.get();
            parametro = QStringLiteral("SUBCAT");
            nome = QStringLiteral("SUB_NOME");
            break;
        case Cadastro::Categoria:
            q = dm->qry_CategoriaMovimentoPesquisa.get();
            parametro = QStringLiteral("CODCAT");
            nome = QStringLiteral("CAT_NOME");
            break;
        }
        q->setParam(parametro, cod);
        // A query that fails to open sets ok false with the database's text, which the checks pass
        // on instead of a message number.
        if (!q->open()) {
            p.ok = false;
            p.erro = q->lastError();
            return p;
        }
        p.achou = !q->isEmpty();
        if (p.achou)
            p.nome = q->value(nome).toString().trimmed();
        return p;
    };
}

// --- the save's checks --------------------------------------------------------------------------

Verificacao VerificaGravacao(const Campos &c, const QString &modo, const Linha &linha, const Pesquisador &pesquisa,
                             const QString &idioma)
{
    // 2. to 5.
    if (!Lancamento::ContaTextoAceito(c.conta))
        return recusa(1, Campo::Conta, idioma);
    // Refuses an instalment count that Lancamento::QuantidadeParcelas does not accept.
    if (!Lancamento::QuantidadeParcelas(c.parcelas))
        return recusa(2, Campo::Parcelas, idioma);
    // This is a text comparison by character codes, not a numeric one. An empty field or "-1"
    // sorts before "0" and is refused, while "10" passes.
    if (c.subCategoria.compare(Zero) < 0)
        return recusa(3, Campo::SubCategoria, idioma);
    if (c.categoria.compare(Zero) < 0)
        return recusa(4, Campo::Categoria, idioma);

    // Both amounts are read here so that step 6 can compare them. The refusal of an unreadable
    // amount waits until after the empty-field checks.
    bool previstoOk = true, realizadoOk = true;
    const Money previsto = valorDoCampo(c.valorPrevisto, &previstoOk);
    const Money realizado = valorDoCampo(c.valorRealizado, &realizadoOk);

    // 6. a change that changes nothing is not written
    Verificacao v;
    // Only an alteration of an existing row is compared. The codes are compared as optional
    // numbers, so an unreadable code or amount never matches and the save goes ahead to the later
    // checks.
    if (modo == QLatin1String("A") && linha.existe) {
        const bool demais = codigo(c.conta) == linha.conta && codigo(c.subCategoria) == linha.subCategoria
                            && codigo(c.categoria) == linha.categoria && c.dataMovimento == linha.dataMovimento
                            && c.dataEfetivacao == linha.dataEfetivacao && c.descricao == linha.descricao
                            && previstoOk && previsto == linha.valorPrevisto && realizadoOk
                            && realizado == linha.valorRealizado
                            && mesmoDebitoCredito(linha.debitoCredito, c.debitoCredito)
                            && mesmoBaixado(linha.baixado, c.baixado);
        // When everything, the observation included, equals the row, NadaMudou is returned before
        // any other check runs.
        if (demais && c.observacao == linha.observacao) {
            v.resultado = Verificacao::NadaMudou;
            return v;
        }
        // True when everything but the observation matches, for example when only the observation
        // was edited; the result stays Grava.
        v.soObservacao = demais;
    }

    // 8. an empty description or box is refused
    if (c.descricao.trimmed().isEmpty())
        return recusa(5, Campo::Descricao, idioma);
    if (c.debitoCredito.trimmed().isEmpty())
        return recusa(6, Campo::DebitoCredito, idioma);
    if (c.baixado.trimmed().isEmpty())
        return recusa(7, Campo::Baixado, idioma);
    // This refusal carries no message number, text or focus, so the caller shows nothing for it.
    if (!previstoOk || !realizadoOk) {
        // The money fields take only digits and a comma; an amount that
        // still does not read is not saved as some other amount.
        Verificacao r;
        r.resultado = Verificacao::Recusa;
        r.foco = Campo::Nenhum;
        return r;
    }

    // 10. the codes must be registered; the current row's account passes
    const auto registrado = [&](Cadastro cadastro, const QString &texto, Verificacao *erro) {
        const std::optional<int> n = codigo(texto);
        if (!n)
            return false;
        const Pesquisa p = pesquisa(cadastro, *n);
        if (!p.ok) {
            erro->resultado = Verificacao::Recusa;
            erro->mensagem = 0;
            erro->erro = p.erro;
        }
        return p.ok && p.achou;
    };
    Verificacao erro;
    const std::optional<int> conta = codigo(c.conta);
    // The row's own account skips the look-up in any mode where a row exists, not only in an
    // alteration.
    const bool contaDaLinha = linha.existe && conta && *conta == linha.conta;
    if (!contaDaLinha && !registrado(Cadastro::Conta, c.conta, &erro))
        return erro.erro.isEmpty() ? recusa(8, Campo::Nenhum, idioma) : erro;
    // The subcategory is checked before the category. Exactly "0" means none and needs no look-up.
    for (const auto &[cadastro, texto] : {std::pair{Cadastro::SubCategoria, c.subCategoria},
                                          std::pair{Cadastro::Categoria, c.categoria}}) {
        if (texto == Zero)
            continue;
        if (!registrado(cadastro, texto, &erro))
            return erro.erro.isEmpty() ? recusa(8, Campo::Nenhum, idioma) : erro;
    }
    // A result that reaches this point is Grava, carrying soObservacao when it was set in step 6.
    return v;
}

// --- what a save writes -------------------------------------------------------------------------

int QuantidadeParcelas(const QString &texto)
{
    // Falls back to 1 when the text does not read.
    return Lancamento::QuantidadeParcelas(texto).value_or(1);
}

QList<Lancamento::Parcela> Parcelas(const Campos &c, const QString &modo, bool numero,
                                    const QDate &dataMovimentoDuplicacao, const QDate &dataEfetivacaoDuplicacao,
                                    const QString &idioma)
{
    const bool duplica = modo == QLatin1String("D");
    // Only an inclusion uses the typed count. An alteration or a duplicate writes one entry, and a
    // duplicate takes the dialog's dates.
    const int n = modo == QLatin1String("I") ? QuantidadeParcelas(c.parcelas) : 1;
    const QDate movimento = duplica ? dataMovimentoDuplicacao : c.dataMovimento;
    const QDate efetivacao = duplica ? dataEfetivacaoDuplicacao : c.dataEfetivacao;
    QList<Lancamento::Parcela> plano =
        Lancamento::PlanoParcelas(movimento, efetivacao, n, c.parcelas, c.descricao, false, idioma);
    const QString base = c.descricao.trimmed();
    for (int i = 0; i < plano.size(); ++i) {
        QString d = base;
        // The numbering is added only when numero is set and there is more than one entry. For
        // example, with n 3 and the field " 3 ", the second entry becomes "<description> 2/3" plus
        // the suffix.
        if (numero && n > 1)
            d += QLatin1Char(' ') + QString::number(i + 1) + QLatin1Char('/') + c.parcelas.trimmed()
                 + Texto(SufixoParcela, idioma);
        // The length is cut to 100 characters after the suffix is added, so a long description can
        // lose its number.
        d.truncate(100);
        plano[i].descricao = d;
    }
    return plano;
}

bool RecalculaSaldoAnterior(const QList<Lancamento::Parcela> &parcelas, bool porDataMovimento,
                            const QDate &dataInicial)
{
    for (const Lancamento::Parcela &p : parcelas) {
        const QDate d = porDataMovimento ? p.dataMovimento : p.dataEfetivacao;
        // Invalid dates are skipped, and an empty list gives false.
        if (d.isValid() && d < dataInicial)
            return true;
    }
    return false;
}

Lancamento::Gravacao MontaGravacao(const Campos &c, const QString &modo, const Linha &linha,
                                   const QList<Lancamento::Parcela> &parcelas,
                                   const std::optional<Money> &previstoDuplicacao,
                                   const std::optional<Money> &realizadoDuplicacao)
{
    Lancamento::Gravacao g;
    // A copy is written as a new entry of the editor's fields: it takes no
    // pictures of the entry copied.
    g.modo = modo == QLatin1String("A") ? Lancamento::Modo::Alteracao : Lancamento::Modo::Inclusao;
    // Only "A" keeps the row's sequence; "I" and "D" become inclusions with sequence 0.
    g.sequencia = modo == QLatin1String("A") ? linha.sequencia : 0;
    g.conta = codigo(c.conta).value_or(0);
    g.categoria = codigo(c.categoria).value_or(0);
    g.subCategoria = codigo(c.subCategoria).value_or(0);
    // An unreadable amount becomes zero here, since the verification has already refused such
    // amounts.
    g.valorPrevisto = Lancamento::ValorDigitado(c.valorPrevisto).value_or(Money());
    g.valorRealizado = Lancamento::ValorDigitado(c.valorRealizado).value_or(Money());
    if (modo == QLatin1String("D")) {
        // In a duplicate, each dialog value replaces the editor's value only when it is given.
        if (previstoDuplicacao)
            g.valorPrevisto = *previstoDuplicacao;
        if (realizadoDuplicacao)
            g.valorRealizado = *realizadoDuplicacao;
    }
    g.debitoCredito = Lancamento::LetraDebitoCredito(c.debitoCredito);
    g.baixado = Lancamento::LetraBaixado(c.baixado);
    g.observacao = Lancamento::ObservacaoGravada(c.observacao);
    g.parcelas = parcelas;
    return g;
}

bool Grava(TdmPrincipal *dm, ClientDataSet *listagem, const Lancamento::Gravacao &gravacao, const QString &idioma,
           QString *erro, QList<qint64> *numeros)
{
    // The copy gets the listing attached, and the caller's gravacao is left unchanged.
    Lancamento::Gravacao g = gravacao;
    g.lista = listagem;
    return Lancamento::Grava(dm, g, idioma, erro, numeros);
}

// --- the field checks ----------------------------------------------------------------------------

namespace {

ChecagemCampo recusado(const TextoIdiomas &mensagem, const QString &texto, const QString &idioma)
{
    ChecagemCampo r;
    r.resultado = ChecagemCampo::Recusado;
    r.mensagem = Texto(mensagem, idioma);
    // texto is what the refused field is set back to; a null string is passed where no value is to
    // be restored.
    r.texto = texto;
    return r;
}

ChecagemCampo erroBanco(const Pesquisa &p, const QString &texto)
{
    ChecagemCampo r;
    r.resultado = ChecagemCampo::Recusado;
    r.erro = p.erro;
    r.texto = texto;
    return r;
}

} // namespace

ChecagemCampo ChecaConta(const QString &texto, const QString &modo, const QString &contaInicialFiltro,
                         const Linha &linha, const Pesquisador &pesquisa, const QString &idioma)
{
    ChecagemCampo r;
    // A blank field asks for the lookup dialog instead of being refused.
    if (texto.trimmed().isEmpty()) {
        r.resultado = ChecagemCampo::Pesquisa;
        return r;
    }
    const std::optional<int> n = codigo(texto);
    // This exact, untrimmed text comparison runs before the number test, so text equal to the
    // filter's initial account passes in an inclusion even if it is not a number.
    if (modo == QLatin1String("I") && texto == contaInicialFiltro)
        return r;
    // Outside an inclusion, the row's own account passes without a look-up.
    if (modo != QLatin1String("I") && linha.existe && n && *n == linha.conta)
        return r;
    if (!n)
        return recusado(ContaNaoCadastrada, QString(), idioma);
    const Pesquisa p = pesquisa(Cadastro::Conta, *n);
    if (!p.ok)
        return erroBanco(p, QString());
    if (!p.achou)
        return recusado(ContaNaoCadastrada, QString(), idioma);
    return r;
}

ChecagemCampo ChecaSubCategoria(const QString &texto, const QString &modo, const Linha &linha,
                                const Pesquisador &pesquisa, const QString &idioma)
{
    ChecagemCampo r;
    if (texto.trimmed().isEmpty()) {
        r.resultado = ChecagemCampo::Pesquisa;
        return r;
    }
    if (texto == Zero)
        return r;
    const bool altera = modo == QLatin1String("A") && linha.existe;
    // A refused subcategory goes back to the row's value in an alteration, or to "0" otherwise.
    const QString volta = altera ? QString::number(linha.subCategoria) : Zero;
    const std::optional<int> n = codigo(texto);
    if (altera && n && *n == linha.subCategoria)
        return r;
    if (!n)
        return recusado(SubCategoriaNaoCadastrada, volta, idioma);
    const Pesquisa p = pesquisa(Cadastro::SubCategoria, *n);
    if (!p.ok)
        return erroBanco(p, volta);
    if (!p.achou)
        return recusado(SubCategoriaNaoCadastrada, volta, idioma);
    return r;
}

ChecagemCampo ChecaCategoria(const QString &texto, const QString &modo, const Linha &linha,
                             const QString &descricao, const Pesquisador &pesquisa, const QString &idioma)
{
    ChecagemCampo r;
    if (texto.trimmed().isEmpty()) {
        r.resultado = ChecagemCampo::Pesquisa;
        return r;
    }
    const bool vazia = descricao.trimmed().isEmpty();
    // "0" is always accepted. When the description is blank, it is filled with the no-category
    // text.
    if (texto == Zero) {
        if (vazia)
            r.descricao = Texto(SemCategoria, idioma);
        return r;
    }
    const std::optional<int> n = codigo(texto);
    if (!n)
        return recusado(CategoriaNaoCadastrada, QString(), idioma);
    // An entry's own category passes; its name is read only to fill a
    // blank description.
    const bool propria = modo == QLatin1String("A") && linha.existe && *n == linha.categoria;
    // The entry's own category passes without a look-up unless the description is blank, in which
    // case it is read only to get the name.
    if (propria && !vazia)
        return r;
    const Pesquisa p = pesquisa(Cadastro::Categoria, *n);
    if (!p.ok)
        return erroBanco(p, QString());
    if (!p.achou) {
        // An own category that is no longer found still passes, and the blank description is left
        // unchanged.
        if (propria)
            return r;
        return recusado(CategoriaNaoCadastrada, QString(), idioma);
    }
    if (vazia)
        r.descricao = p.nome;
    return r;
}

// --- texts of the fields ------------------------------------------------------------------------------

QString RotuloDescricao(const QString &descricao, const QString &idioma)
{
    // A non-empty description shows its length between two labels; for 12 characters the result is
    // the first label, then "12", then the second label.
    if (descricao.isEmpty())
        return Texto(RotuloDescricaoVazia, idioma);
    return Texto(RotuloDescricaoContagem[0], idioma) + QString::number(descricao.size())
           + Texto(RotuloDescricaoContagem[1], idioma);
}

QString LegendaAba(const QString &modo, const QString &idioma)
{
    if (modo == QLatin1String("A"))
        return Texto(AbaAltera, idioma);
    if (modo == QLatin1String("I"))
        return Texto(AbaInclui, idioma);
    // Any mode other than "A" or "I", such as "D", returns null, so the caller keeps the caption
    // it has.
    return QString();
}

QString AvisoPeriodo(bool movimento, const QDate &data, const QDate &inicial, const QDate &final,
                     const QString &idioma)
{
    // Both bounds are inclusive, so a date equal to the final date gives no warning. An invalid
    // date also gives none.
    if (!data.isValid() || (data >= inicial && data <= final))
        return QString();
    return Texto(movimento ? AvisoDataMovimento : AvisoDataEfetivacao, idioma);
}

RotuloSubstituirPor RotuloSubstituir(const QString &textoSubstituir, const QString &idioma)
{
    const QString t = textoSubstituir.trimmed();
    // "*..." selects row 0 and "...*" selects row 1; any other text, empty included, selects row
    // 2.
    const int modo = t == QLatin1String("*...") ? 0 : t == QLatin1String("...*") ? 1 : 2;
    const EditorPeriodoTexts::RotuloSubstituir &linha = RotulosSubstituirPor[modo];
    int coluna = IndiceIdioma(idioma);
    // A language that IndiceIdioma does not know falls back to column 0.
    if (coluna < 0)
        coluna = 0;
    RotuloSubstituirPor r;
    r.rotulo = Texto(linha.rotulo, idioma);
    r.dica = Texto(linha.dica, idioma);
    r.esquerdaCampo = linha.esquerdaCampo[coluna];
    // For column 2 and beyond the label is moved to 256; columns 0 and 1 keep -1, which leaves it
    // unchanged.
    if (coluna >= 2)
        r.esquerdaRotulo = 256;
    return r;
}

} // namespace EditorPeriodo
