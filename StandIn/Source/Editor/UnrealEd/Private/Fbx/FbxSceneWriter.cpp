// Writes the exporters' scene through assimp. The engine is left-handed (X forward, Y right,
// Z up); the file is right-handed with Z up, so Y is mirrored on the way out, as the engine does.
#include "Fbx/FbxSceneWriter.h"

#include <assimp/Exporter.hpp>
#include <assimp/material.h>
#include <assimp/scene.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace UnFbx
{
	namespace
	{
		std::string ToUtf8(const FString& Text)
		{
			return std::string(TCHAR_TO_UTF8(*Text));
		}

		aiVector3D ToFbx(const FVector& V)
		{
			return aiVector3D(float(V.X), float(-V.Y), float(V.Z));
		}

		/** The node's transform as a matrix in the file's space: M' = S M S with S mirroring Y. */
		aiMatrix4x4 ToFbx(const FTransform& Transform)
		{
			const FVector Columns[3] = {
				Transform.TransformVectorNoScale(FVector(1, 0, 0)) * Transform.GetScale3D().X,
				Transform.TransformVectorNoScale(FVector(0, 1, 0)) * Transform.GetScale3D().Y,
				Transform.TransformVectorNoScale(FVector(0, 0, 1)) * Transform.GetScale3D().Z,
			};
			const double Mirror[3] = {1.0, -1.0, 1.0};
			aiMatrix4x4 Matrix;
			for (int32 Row = 0; Row < 3; ++Row)
			{
				for (int32 Column = 0; Column < 3; ++Column)
				{
					const double Value = Row == 0 ? Columns[Column].X : (Row == 1 ? Columns[Column].Y : Columns[Column].Z);
					Matrix[Row][Column] = float(Value * Mirror[Row] * Mirror[Column]);
				}
			}
			const FVector Location = Transform.GetLocation();
			Matrix[0][3] = float(Location.X);
			Matrix[1][3] = float(-Location.Y);
			Matrix[2][3] = float(Location.Z);
			return Matrix;
		}

		class FSceneBuilder
		{
		public:
			explicit FSceneBuilder(aiScene& InScene) : Scene(InScene) {}

			aiNode* Build(const FFbxNode& Source, aiNode* Parent)
			{
				aiNode* Node = new aiNode(ToUtf8(Source.Name));
				Node->mParent = Parent;
				Node->mTransformation = ToFbx(Source.Transform);
				if (Source.Sections.Num() > 0)
				{
					Node->mNumMeshes = unsigned(Source.Sections.Num());
					Node->mMeshes = new unsigned[Node->mNumMeshes];
					for (int32 Index = 0; Index < Source.Sections.Num(); ++Index)
					{
						Node->mMeshes[Index] = AddMesh(Source.Sections[Index]);
					}
				}
				if (Source.Children.Num() > 0)
				{
					Node->mNumChildren = unsigned(Source.Children.Num());
					Node->mChildren = new aiNode*[Node->mNumChildren];
					for (int32 Index = 0; Index < Source.Children.Num(); ++Index)
					{
						Node->mChildren[Index] = Build(Source.Children[Index], Node);
					}
				}
				return Node;
			}

			void Finish()
			{
				Scene.mNumMeshes = unsigned(Meshes.size());
				Scene.mMeshes = new aiMesh*[Meshes.size() ? Meshes.size() : 1];
				for (size_t Index = 0; Index < Meshes.size(); ++Index)
				{
					Scene.mMeshes[Index] = Meshes[Index].release();
				}
				// assimp's writer expects at least one material.
				if (MaterialNames.empty())
				{
					MaterialNames.push_back("DefaultMaterial");
				}
				Scene.mNumMaterials = unsigned(MaterialNames.size());
				Scene.mMaterials = new aiMaterial*[MaterialNames.size()];
				for (size_t Index = 0; Index < MaterialNames.size(); ++Index)
				{
					Scene.mMaterials[Index] = new aiMaterial();
					const aiString Name(MaterialNames[Index]);
					Scene.mMaterials[Index]->AddProperty(&Name, AI_MATKEY_NAME);
				}
			}

		private:
			unsigned MaterialIndex(const FString& Name)
			{
				const std::string Utf8 = ToUtf8(Name);
				for (size_t Index = 0; Index < MaterialNames.size(); ++Index)
				{
					if (MaterialNames[Index] == Utf8)
					{
						return unsigned(Index);
					}
				}
				MaterialNames.push_back(Utf8);
				return unsigned(MaterialNames.size() - 1);
			}

			unsigned AddMesh(const FFbxMeshSection& Section)
			{
				auto Mesh = std::make_unique<aiMesh>();
				Mesh->mName = aiString(ToUtf8(Section.MeshName));
				Mesh->mMaterialIndex = MaterialIndex(Section.MaterialName);
				Mesh->mPrimitiveTypes = aiPrimitiveType_TRIANGLE;
				Mesh->mNumVertices = unsigned(Section.Positions.Num());
				Mesh->mVertices = new aiVector3D[Mesh->mNumVertices];
				for (int32 Index = 0; Index < Section.Positions.Num(); ++Index)
				{
					Mesh->mVertices[Index] = ToFbx(Section.Positions[Index]);
				}
				if (Section.Colors.Num() == Section.Positions.Num() && Section.Colors.Num() > 0)
				{
					Mesh->mColors[0] = new aiColor4D[Mesh->mNumVertices];
					for (int32 Index = 0; Index < Section.Colors.Num(); ++Index)
					{
						const FColor& Color = Section.Colors[Index];
						Mesh->mColors[0][Index] = aiColor4D(Color.R / 255.f, Color.G / 255.f, Color.B / 255.f, Color.A / 255.f);
					}
				}
				Mesh->mNumFaces = unsigned(Section.Indices.Num() / 3);
				Mesh->mFaces = new aiFace[Mesh->mNumFaces];
				for (unsigned Face = 0; Face < Mesh->mNumFaces; ++Face)
				{
					// The mirror flips the winding, so the corners go out in reverse order.
					Mesh->mFaces[Face].mNumIndices = 3;
					Mesh->mFaces[Face].mIndices = new unsigned[3]{
						unsigned(Section.Indices[Face * 3 + 0]),
						unsigned(Section.Indices[Face * 3 + 2]),
						unsigned(Section.Indices[Face * 3 + 1])};
				}
				Meshes.push_back(std::move(Mesh));
				return unsigned(Meshes.size() - 1);
			}

			aiScene& Scene;
			std::vector<std::unique_ptr<aiMesh>> Meshes;
			std::vector<std::string> MaterialNames;
		};

		/** Z up; front -Y (or +X when forced); the third axis makes the system right-handed. */
		aiMetadata* AxisSystem(bool bForceFrontXAxis)
		{
			aiMetadata* Metadata = aiMetadata::Alloc(7);
			Metadata->Set(0, "UpAxis", int32_t(2));
			Metadata->Set(1, "UpAxisSign", int32_t(1));
			Metadata->Set(2, "FrontAxis", int32_t(bForceFrontXAxis ? 0 : 1));
			Metadata->Set(3, "FrontAxisSign", int32_t(bForceFrontXAxis ? 1 : -1));
			Metadata->Set(4, "CoordAxis", int32_t(bForceFrontXAxis ? 1 : 0));
			Metadata->Set(5, "CoordAxisSign", int32_t(1));
			Metadata->Set(6, "UnitScaleFactor", 1.0);
			return Metadata;
		}
	}

	namespace
	{
		// assimp's binary writer leaves out the null record that must close every nested node list
		// (readers, assimp's own among them, reject such files), so its output is re-laid with them.
		// Binary FBX 7.5: "Kaydara FBX Binary  \0\x1a\0", version, then node records of
		// (end offset, property count, property bytes: uint64 each; name length: uint8; name;
		// properties; nested records ending in a 25-byte null record), a null record, a footer.
		constexpr size_t HeaderSize = 27;
		constexpr size_t NullRecordSize = 25;

		struct FBinaryNode
		{
			std::string Head; // property count, property bytes, name length and name
			std::string Properties;
			std::vector<FBinaryNode> Children;
		};

		uint64_t ReadU64(const std::string& Data, size_t At)
		{
			uint64_t Value = 0;
			std::memcpy(&Value, Data.data() + At, sizeof(Value));
			return Value;
		}

		bool IsNullRecord(const std::string& Data, size_t At)
		{
			return At + NullRecordSize <= Data.size() && Data.compare(At, NullRecordSize, std::string(NullRecordSize, '\0')) == 0;
		}

		/** Reads the records from At up to End (or to a null record); nothing when the layout does not hold. */
		std::optional<std::vector<FBinaryNode>> ReadRecords(const std::string& Data, size_t& At, size_t End)
		{
			std::vector<FBinaryNode> Nodes;
			while (At < End && !IsNullRecord(Data, At))
			{
				if (At + NullRecordSize > End)
				{
					return std::nullopt;
				}
				const uint64_t RecordEnd = ReadU64(Data, At);
				const uint64_t PropertyBytes = ReadU64(Data, At + 16);
				const size_t NameLength = static_cast<unsigned char>(Data[At + 24]);
				const size_t PropertiesAt = At + NullRecordSize + NameLength;
				if (RecordEnd > End || PropertiesAt + PropertyBytes > RecordEnd)
				{
					return std::nullopt;
				}
				FBinaryNode Node;
				Node.Head = Data.substr(At + 8, 17 + NameLength);
				Node.Properties = Data.substr(PropertiesAt, PropertyBytes);
				size_t ChildAt = PropertiesAt + PropertyBytes;
				std::optional<std::vector<FBinaryNode>> Children = ReadRecords(Data, ChildAt, RecordEnd);
				if (!Children)
				{
					return std::nullopt;
				}
				Node.Children = std::move(*Children);
				Nodes.push_back(std::move(Node));
				At = RecordEnd;
			}
			return Nodes;
		}

		void WriteRecords(const std::vector<FBinaryNode>& Nodes, std::string& Out)
		{
			for (const FBinaryNode& Node : Nodes)
			{
				const size_t Start = Out.size();
				Out.append(8, '\0');
				Out += Node.Head;
				Out += Node.Properties;
				if (!Node.Children.empty())
				{
					WriteRecords(Node.Children, Out);
					Out.append(NullRecordSize, '\0');
				}
				const uint64_t End = Out.size();
				std::memcpy(&Out[Start], &End, sizeof(End));
			}
		}

		/** Closes every nested list of a binary file with its null record; false when the file cannot be read back. */
		bool CloseNestedLists(const std::string& Path)
		{
			std::ifstream In(Path, std::ios::binary);
			const std::string Data((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
			In.close();
			if (Data.size() < HeaderSize || Data.compare(0, 20, "Kaydara FBX Binary  ") != 0)
			{
				return false;
			}
			size_t At = HeaderSize;
			std::optional<std::vector<FBinaryNode>> Nodes = ReadRecords(Data, At, Data.size());
			if (!Nodes || !IsNullRecord(Data, At))
			{
				return false;
			}
			std::string Out = Data.substr(0, HeaderSize);
			WriteRecords(*Nodes, Out);
			Out += Data.substr(At); // the closing null record and the footer
			std::ofstream File(Path, std::ios::binary | std::ios::trunc);
			File.write(Out.data(), static_cast<std::streamsize>(Out.size()));
			return static_cast<bool>(File);
		}
	}

	bool WriteFbxScene(const FFbxScene& Source, const FString& Filename, FString& OutError)
	{
		auto Scene = std::make_unique<aiScene>();
		Scene->mRootNode = new aiNode("RootNode");
		FSceneBuilder Builder(*Scene);
		if (Source.Nodes.Num() > 0)
		{
			Scene->mRootNode->mNumChildren = unsigned(Source.Nodes.Num());
			Scene->mRootNode->mChildren = new aiNode*[Scene->mRootNode->mNumChildren];
			for (int32 Index = 0; Index < Source.Nodes.Num(); ++Index)
			{
				Scene->mRootNode->mChildren[Index] = Builder.Build(Source.Nodes[Index], Scene->mRootNode);
			}
		}
		Builder.Finish();
		Scene->mMetaData = AxisSystem(Source.bForceFrontXAxis);

		Assimp::Exporter Exporter;
		if (Exporter.Export(Scene.get(), Source.bASCII ? "fbxa" : "fbx", ToUtf8(Filename)) != aiReturn_SUCCESS)
		{
			OutError = UTF8_TO_TCHAR(Exporter.GetErrorString());
			return false;
		}
		if (!Source.bASCII && !CloseNestedLists(ToUtf8(Filename)))
		{
			OutError = TEXT("the binary file could not be completed");
			return false;
		}
		return true;
	}
}
