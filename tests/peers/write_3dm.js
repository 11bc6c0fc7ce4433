// node write_3dm.js FILE VERSION MATERIAL [NAME...]
//
// Has openNURBS write a sample model with two materials, the first of them named MATERIAL, and the objects
// that are named, or all of them.
'use strict';
const fs = require('fs');

function sampleShapes(rh) {
    const curve = (dimension, order, knots, vertices) => {
        const made = new rh.NurbsCurve(dimension, true, order, vertices.length);
        vertices.forEach(([x, y, z, w], i) => made.points().set(i, [w * x, w * y, w * z, w]));
        knots.forEach((knot, i) => made.knots().set(i, knot));
        return made;
    };
    const wavy = [[0, 0, 0, 1], [1, 2, 0, 0.5], [2, -1, 1, 2], [3, 1, 2, 1], [5, 0, 0, 1]];
    const ring = [[2, 0, 0], [1, 2, 1], [-1, 2, 0], [-2, 0, 1], [-1, -2, 0], [1, -2, 1]];
    const periodic = () => rh.NurbsCurve.create(true, 3, ring);
    const sphere = () => new rh.Sphere([1, 2, 3], 2).toNurbsSurface();

    return {
        rational: () => curve(3, 4, [0, 0, 0, 0.2, 1, 1, 1], wavy),
        shifted: () => curve(3, 3, [-7, -7, -4, 2, 3, 3], wavy),
        flat: () => curve(2, 3, [0, 0, 1, 2, 3, 3], wavy),
        unclamped: () => curve(3, 3, [0, 1, 2, 3, 4, 5], wavy),
        periodic,
        line: () => new rh.LineCurve([0, 0, 0], [1, 1, 1]),
        point: () => new rh.Point([1, 2, 3]),
        polycurve: () => {
            const joined = new rh.PolyCurve();
            joined.appendSegment(rh.NurbsCurve.create(false, 2, [[0, 0, 0], [1, 2, 0], [3, 0, 0]]));
            joined.appendSegment(new rh.LineCurve([3, 0, 0], [4, 0, 0]));
            joined.appendSegment(rh.NurbsCurve.create(false, 2, [[4, 0, 0], [5, 1, 1], [6, -1, 2]]));
            return joined;
        },
        sphere,
        tube: () => {
            const top = periodic();
            top.translate([0, 0, 4]);
            return rh.NurbsSurface.createRuledSurface(periodic(), top);
        },
        box: () => rh.Brep.createFromBoundingBox(new rh.BoundingBox([0, 0, 0], [1, 2, 3])),
        face: () => rh.Brep.createFromSurface(sphere()),
        mesh: () => {
            const mesh = new rh.Mesh();
            for (const [x, y] of [[0, 0], [1, 0], [0, 1]]) mesh.vertices().add(x, y, 0);
            mesh.faces().addTriFace(0, 1, 2);
            return mesh;
        },
        dot: () => new rh.TextDot('note', [1, 2, 3]),
        subd: () => new rh.SubD(),
    };
}

require('rhino3dm')().then((rh) => {
    const [path, version, first, ...wanted] = process.argv.slice(2);
    const model = new rh.File3dm();
    for (const [name, r, g, b] of [[first, 200, 100, 0], ['', 1, 2, 3]]) {
        const material = new rh.Material();
        material.name = name;
        material.diffuseColor = {r, g, b, a: 255};
        material.specularColor = {r: b, g: r, b: g, a: 255};
        model.materials().add(material);
    }

    Object.entries(sampleShapes(rh)).forEach(([name, make], i) => {
        if (wanted.length > 0 && !wanted.includes(name)) return;
        // Before version 6, openNURBS writes a SubD into a file that it can't read back.
        if (name === 'subd' && Number(version) < 6) return;
        const attributes = new rh.ObjectAttributes();
        attributes.name = name;
        attributes.materialSource = rh.ObjectMaterialSource.MaterialFromObject;
        attributes.materialIndex = (i % 3) - 1;
        model.objects().add(make(), attributes);
    });

    const options = new rh.File3dmWriteOptions();
    options.version = Number(version);
    fs.writeFileSync(path, model.toByteArrayOptions(options));
});
