// node read_3dm.js FILE SAMPLES
//
// Prints what openNURBS finds in a 3DM file, in the order in which peers.cpp reads it. Poly-curves and B-reps
// are taken apart, and whatever is not a NURBS is left out.
'use strict';
const fs = require('fs');

const lines = [];
const print = (...words) => lines.push(words.join(' '));
const quoted = (text) => `"${text.replace(/["\\]/g, '\\$&')}"`;
const times = (count, make) => Array.from({length: count}, (_, i) => make(i));
const items = (table) => times(table.count, (i) => table.get(i));

function shapesOf(rh, geometry) {
    let parts = [geometry];
    if (geometry instanceof rh.PolyCurve) {
        parts = times(geometry.segmentCount, (i) => geometry.segmentCurve(i));
    } else if (geometry instanceof rh.Brep) {
        parts = items(geometry.faces()).map((face) => face.underlyingSurface().duplicate());
    }
    return parts.filter((part) => part instanceof rh.NurbsCurve || part instanceof rh.NurbsSurface);
}

function printShape(rh, shape, samples) {
    const along = ([start, end]) => times(samples, (i) => start + ((end - start) * i) / (samples - 1));
    if (shape instanceof rh.NurbsCurve) {
        print(1, shape.order, shape.points().count, +shape.isPeriodic);
        for (const t of along(shape.domain)) times(samples, () => print(...shape.pointAt(t)));
    } else {
        print(2, shape.orderU, shape.points().countU, +shape.isPeriodic(0));
        print(shape.orderV, shape.points().countV, +shape.isPeriodic(1));
        for (const u of along(shape.domain(0))) {
            for (const v of along(shape.domain(1))) print(...shape.pointAt(u, v));
        }
    }
}

require('rhino3dm')().then((rh) => {
    const [path, samples] = process.argv.slice(2);
    const model = rh.File3dm.fromByteArray(fs.readFileSync(path));
    if (!model) throw new Error(`openNURBS rejects ${path}`);
    print(model.archiveVersion, quoted(model.applicationName));

    print(model.materials().count);
    for (const {name, diffuseColor: d, specularColor: s} of items(model.materials())) {
        print(quoted(name), d.r, d.g, d.b, s.r, s.g, s.b);
    }

    const objects = items(model.objects()).flatMap((object) =>
        shapesOf(rh, object.geometry()).map((shape) => [shape, object.attributes()]));
    print(objects.length);
    for (const [shape, attributes] of objects) {
        const ownMaterial = attributes.materialSource === rh.ObjectMaterialSource.MaterialFromObject;
        print(quoted(attributes.name), ownMaterial ? attributes.materialIndex : -1, +shape.isValid);
        printShape(rh, shape, Number(samples));
    }
    process.stdout.write(lines.join('\n') + '\n', 'latin1');
});
