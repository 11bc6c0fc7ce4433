"""python3 read_dxf.py FILE

Prints the meshes that ezdxf finds in a DXF file, where their inserts put them, in the order in which
peers.cpp reads them.
"""
import sys

import ezdxf

document = ezdxf.readfile(sys.argv[1])
if document.audit().has_errors:
    sys.exit("ezdxf finds errors in " + sys.argv[1])

inserts = document.modelspace().query("INSERT")
print(len(inserts))
for insert in inserts:
    (mesh,) = insert.block()
    if not mesh.is_poly_face_mesh:
        sys.exit(insert.dxf.name + " is no polyface mesh")
    vertices, faces = map(list, mesh.indexed_faces())
    print(insert.dxf.name, len(vertices))
    for point in insert.matrix44().transform_vertices(vertex.dxf.location for vertex in vertices):
        print(*point)
    print(len(faces))
    for face in faces:
        print(*face.indices)
