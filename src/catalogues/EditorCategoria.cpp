/*
 * Builds the editor of one category, sparring or forms, on top of the shared catalogue frame. A
 * Forma record per kind supplies the window name, size, title, message keys, table creator and
 * initial age. The constructor places one labelled field per line and adds the weight fields only
 * for sparring. Preparar fills the sex and grade lists, clears everything, then loads Registro or
 * fills defaults for a new row. Guardar checks the name and hands the values to EdicionCategorias
 * through GuardarFila. Generar builds a name from the fields, and in the forms editor a
 * double-click on the name proposes one.
 */
#include "catalogues/EditorCategoria.h"

#include "app/Colocacion.h"
#include "brackets/DescripcionesCategoria.h"
#include "catalogues/NombreCategoria.h"
#include "catalogues/Numeros.h"
#include "common/Conversiones.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "schema/TablasCatalogo.h"
#include "ui/ContextoVentanas.h"
#include "ui/ControlLista.h"
#include "ui/CuadroTexto.h"
#include "ui/LlenadoListas.h"
#include "ui/UtilidadesFormulario.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>

namespace zeplar {

namespace {

// The first line of fields sits 1260 twips down, and each line is 420 below the one before.
constexpr int kPrimeraLinea = 1260;
constexpr int kPaso = 420;

struct Forma {
    const char* nombre;
    int ancho;
    int alto;
    const char* titulo;
    const char* preguntaTabla;
    const char* nombreErroneo;
    void (*crear)(Creacion&);
    const char* edadInicial;
};

// edadInicial is the text PrepararAlta puts in Edad1 for a new row: "0" for sparring, "1" for
// forms.
const Forma kLucha{"frmcdcabm", 8820, 6045, "Categoría de Lucha", "EliminarTablasLucha", "NombreErroneo",
                   CrearTablaMaecdc, "0"};
const Forma kFormas{"frmcdfabm", 8940, 6150, "Categoría de Formas", "frmcdfabmm01", "frmcdfabmm02", CrearTablaMaecdf,
                    "1"};

const Forma& FormaDe(TipoCategoria tipo)
{
    return tipo == TipoCategoria::Lucha ? kLucha : kFormas;
}

} // namespace

EditorCategoria::EditorCategoria(EntornoVentanas entorno, TipoCategoria tipo, QWidget* padre)
    : EditorCatalogo(std::move(entorno), FormaDe(tipo).nombre, FormaDe(tipo).ancho, FormaDe(tipo).alto,
                     FormaDe(tipo).titulo, FormaDe(tipo).preguntaTabla, FormaDe(tipo).crear, padre),
      edicion_(entorno_.contexto.base, tipo)
{
    int arriba = kPrimeraLinea;
    // Places a label at the current top and returns that top while moving down one step, so the
    // order of the calls sets the order of the lines. Sexo lands at 1260, Gra1 at 1680, Gra2 at
    // 2100, Edad1 at 2520 and Edad2 at 2940. For sparring, Pes1 follows at 3360 and Pes2 at 3780,
    // putting Nombre at 4200; for forms, Nombre is at 3360.
    const auto linea = [&](const char* etiqueta, const char* texto) {
        Etiqueta(etiqueta, texto, arriba);
        const int esta = arriba;
        arriba += kPaso;
        return esta;
    };
    const auto lista = [&](const char* nombre, const char* etiqueta, const char* texto) {
        auto* combo = Colocar(new QComboBox(this), nombre, kIzquierdaCampos, linea(etiqueta, texto), 3600, kAltoLinea);
        MoverFocoConIntro(combo);
        return combo;
    };
    const auto numero = [&](const char* nombre, const char* etiqueta, const char* texto, int decimales, int largo) {
        auto* campo = Colocar(new CuadroTexto(this), nombre, kIzquierdaCampos, linea(etiqueta, texto), 1200, kAltoLinea);
        campo->setNumerico(true);
        campo->setDecimales(decimales);
        campo->setMaxLength(largo);
        campo->setAlignment(Qt::AlignRight);
        return campo;
    };
    Sexo = lista("Sexo", "lblSexo", "Sexo: ");
    Gra1 = lista("Gra1", "lblGra1", "Graduación inicial: ");
    Gra2 = lista("Gra2", "lblGra2", "Graduación final: ");
    Edad1 = numero("Edad1", "lblEdad1", "Edad inicial: ", 0, 3);
    Edad2 = numero("Edad2", "lblEdad2", "Edad final: ", 0, 3);
    // Left null for forms; Limpiar skips null fields, and every other weight access is guarded by
    // Lucha().
    Pes1 = Pes2 = nullptr;
    if (Lucha()) {
        Pes1 = numero("Pes1", "lblPes1", "Peso inicial: ", 3, 9);
        Pes2 = numero("Pes2", "lblPes2", "Peso final: ", 3, 9);
    }
    const int arribaNombre = linea("lblNombre", "Nombre: ");
    Nombre = Colocar(new CuadroTexto(this), "Nombre", kIzquierdaCampos, arribaNombre, 4500, kAltoLinea);
    Nombre->setMaxLength(80);
    Nombre->installEventFilter(this);
    // Generar sits at 2880 + 4560 = 7440, 60 twips right of the name's end. It is 15 twips higher
    // and 30 taller than the line, so it frames it.
    Generar = Colocar(new QPushButton(QStringLiteral("Generar"), this), "Generar", kIzquierdaCampos + 4560,
                      arribaNombre - 15, 1140, kAltoLinea + 30);
    Generar->setToolTip(QStringLiteral("GENERAR NOMBRE"));
    Generar->setAutoDefault(false);
    connect(Generar, &QPushButton::clicked, this, &EditorCategoria::GenerarNombre);
    Terminar();
}

void EditorCategoria::Preparar()
{
    LlenarListas();
    Limpiar();
    // The mode was fixed in showEvent before Preparar is called.
    if (Modo() == QLatin1Char('M'))
        CargarCategoria();
    else
        PrepararAlta();
}

void EditorCategoria::LlenarListas()
{
    const ContextoVentanas& contexto = entorno_.contexto;
    LlenadorListas llenador(contexto.base, entorno_.mensajero, contexto.textos, contexto.sesion.TituloMensajes);
    llenador.LlenarCombo(QStringLiteral("Sexos"), Sexo, QStringLiteral("select * from maesex order by sexcod"), {},
                         QStringLiteral("sexnom"), false, nullptr, QStringLiteral("sexcod"));
    // The entry for both sexes is saved as its text.
    Sexo->addItem(contexto.textos.TraerTexto(QStringLiteral("Generic"), QStringLiteral("AmbosSexos")), 2);
    // Both grade lists hold the same rows, so either end of the range can be any grade.
    for (QComboBox* grados : {Gra1, Gra2})
        llenador.LlenarCombo(QStringLiteral("Graduaciones"), grados, QStringLiteral("select * from maegra order by gracod"),
                             {}, QStringLiteral("granom"), false, nullptr, QStringLiteral("gracod"));
}

void EditorCategoria::Limpiar()
{
    for (CuadroTexto* campo : {Codigo, Edad1, Edad2, Pes1, Pes2, Nombre})
        if (campo)
            campo->clear();
    for (QComboBox* lista : {Sexo, Gra1, Gra2})
        lista->setCurrentIndex(-1);
}

void EditorCategoria::PrepararAlta()
{
    // If the query fails, Registro keeps its former value, and that value is shown.
    ConBase([this] { Registro = edicion_.ProximoCodigo(); });
    Codigo->setText(QString::number(Registro));
    Nombre->clear();
    // A new row defaults to the widest range: the first sex, the first grade to the last, ages
    // from edadInicial to 99 and, for sparring, weights from 0 to 999.
    Sexo->setCurrentIndex(0);
    Gra1->setCurrentIndex(0);
    Gra2->setCurrentIndex(Gra2->count() - 1);
    Edad1->setText(QLatin1String(FormaDe(edicion_.Tipo()).edadInicial));
    Edad2->setText(QStringLiteral("99"));
    if (Lucha()) {
        Pes1->setText(QStringLiteral("0"));
        Pes2->setText(QStringLiteral("999"));
    }
}

void EditorCategoria::CargarCategoria()
{
    std::optional<Categoria> categoria;
    // On a failure or a missing row, cargada_ stays empty, and GuardarFila turns that into the
    // RegistroInexistente message.
    if (!ConBase([&] { categoria = edicion_.Cargar(Registro); }) || !categoria)
        return; // the fields stay empty: a category gone cannot be saved
    // Kept whole so that Guardar starts from it and writes Pro, Grp and Suma back as loaded.
    cargada_ = categoria;
    Codigo->setText(QString::number(categoria->codigo));
    Nombre->setText(categoria->nombre);
    // A sex or a grade the lists do not offer (an imported "M" or grade code,
    // a manual bracket's mark) shows as it is stored and is saved unchanged.
    MostrarTextoGuardado(categoria->sexo, Sexo);
    MostrarDatoGuardado(categoria->grado1, Gra1);
    MostrarDatoGuardado(categoria->grado2, Gra2);
    Edad1->setText(QString::number(categoria->edad1));
    Edad2->setText(QString::number(categoria->edad2));
    if (Lucha()) {
        Pes1->setText(TextoNumeroCorto(categoria->peso1));
        Pes2->setText(TextoNumeroCorto(categoria->peso2));
    }
}

bool EditorCategoria::Guardar()
{
    // A blank or spaces-only name is refused with the kind's message key (NombreErroneo for
    // sparring, frmcdfabmm02 for forms), and focus moves to the name.
    if (Nombre->text().trimmed().isEmpty()) {
        Avisar(QLatin1String(FormaDe(edicion_.Tipo()).nombreErroneo), Icono::Informacion);
        Nombre->setFocus();
        return false;
    }
    Categoria categoria = cargada_.value_or(Categoria{});
    // The sex is stored as the shown text, not its list data, so the both-sexes entry saves its
    // translated text.
    categoria.sexo = Sexo->currentText();
    categoria.grado1 = TraerItemDataCombo(Gra1);
    categoria.grado2 = TraerItemDataCombo(Gra2);
    categoria.edad1 = NumeroTecleado(Edad1->text());
    categoria.edad2 = NumeroTecleado(Edad2->text());
    if (Lucha()) {
        categoria.peso1 = Pes1->Valor();
        categoria.peso2 = Pes2->Valor();
    }
    categoria.nombre = Nombre->text().trimmed();

    // Both lambdas capture categoria by reference, and GuardarFila calls at most one of them
    // before returning.
    return GuardarFila(cargada_.has_value(), [&] { return edicion_.Agregar(categoria); },
                       [&] { return edicion_.Modificar(categoria); });
}

void EditorCategoria::GenerarNombre()
{
    DatosNombreCategoria datos;
    // The age class needs the database. If that lookup fails, nothing else is read and the name
    // stays as it was.
    if (!ConBase([&] { datos.claseEdad = BuscarClaseEdad(entorno_.contexto.base, Edad1->text(), Edad2->text()); }))
        return;
    datos.edad1 = Edad1->text();
    datos.edad2 = Edad2->text();
    datos.sexo = Sexo->currentText();
    datos.grado1 = TraerItemDataCombo(Gra1);
    datos.grado2 = TraerItemDataCombo(Gra2);
    datos.nombreGrado1 = Gra1->currentText();
    datos.nombreGrado2 = Gra2->currentText();
    datos.conPesos = Lucha();
    if (Lucha()) {
        datos.peso1 = Pes1->text();
        datos.peso2 = Pes2->text();
    }
    datos.unidadPeso = entorno_.contexto.sesion.parametros.UnidadPeso;
    Nombre->setText(GenerarNombreCategoria(datos));
}

bool EditorCategoria::eventFilter(QObject* objeto, QEvent* evento)
{
    // Only the forms editor reacts. The double-click is consumed, so the name field does not get
    // it.
    if (objeto == Nombre && !Lucha() && evento->type() == QEvent::MouseButtonDblClick) {
        Nombre->setText(ProponerNombreCategoriaFormas(Sexo->currentText(), Gra1->currentText(), Edad1->text(),
                                                      Edad2->text()));
        return true;
    }
    return EditorCatalogo::eventFilter(objeto, evento);
}

} // namespace zeplar
